/*
 * Builds the room and what stands in it: walls, door, sections, fittings, shopkeeper and customer.
 * The back row, the aisle and the front row are layers added in that order, so nearer things cover
 * farther ones, and of the three only the front row rises with the banner. Sections and fittings
 * take their spots from Place by key. The controller gets the door, the sign, the section looks
 * and the shopkeeper's display, while the customer has a component of its own that holds the
 * places it can walk to.
 */
#include "content/kit/customer_figure.h"
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "content/kit/shop_day.h"
#include "content/kit/shopkeeper.h"
#include "content/scenes/hall/floor_plan.h"
#include "content/scenes/hall/furniture.h"
#include "content/scenes/hall/hall_parts.h"
#include "foundation/sound/my_play_sound.h"
#include "game/hall/door_ctrl.h"
#include "ui/animation/looping_anims.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"
#include "ui/scale_controller.h"

namespace shop::content::hall {
namespace {

constexpr float kCustomerScale = 0.66f;
constexpr float kShopkeeperScale = 0.44f;
/// The figure's every garment is drawn within its canvas, which keeps clear of the edge of a 16:9 screen.
constexpr float kShopkeeperX = 556;
/// From the middle to the top or bottom of a screen that is 16:9 or wider.
constexpr float kWideScreenEdge = Screen::kReferenceSize.y / 2;

/// Small children touch everything, so what is no button still answers, with a bounce.
void MakeTicklish(Node thing, Node area, const std::string& sound) {
    // The area takes the press and the thing bounces; they may be the same node. The sound is
    // copied into the callback, which outlives the caller's string.
    area.Touchable().Add<PointerDown>()->trigger.Bind({thing, [thing, sound] {
                                                           MyUGUI::Spring(thing, 0.06f);
                                                           MyPlaySound::Play(sound, 0);
                                                       }});
}

void AddFitting(Node row, std::string name, std::string_view picture, std::string_view key,
                const std::string& sound) {
    const Node fitting = AddStanding(row, std::move(name), picture).At(Place::Of(key).foot);
    MakeTicklish(fitting, fitting, sound);
}

void FurnishTallScreens(Node room) {
    AddTiledRow(room, "HighWindows", "hall/high_window", kWideScreenEdge);
    // Puts the feet 108 below the bottom of a 16:9 screen, so a taller one is needed to see them.
    const float foot = -kWideScreenEdge - 108;
    for (const float x : {-510.0f, 0.0f, 510.0f})
        AddStanding(room, "Flowers", "hall/flower_trough").At(x, foot);
    for (const float x : {-255.0f, 255.0f}) AddStanding(room, "Bench", "hall/bench").At(x, foot);
}

void AddWalls(Node canvas) {
    // The floor begins at kBackRow + 22, so the door, with its foot at kBackRow + 4, stands 18
    // inside it.
    const Node room = AddRoom(canvas, {.wall = Wall::Stripes,
                                       .wallColor = paint::kCream,
                                       .wainscotColor = paint::kPeach,
                                       .wainscotHeight = 110,
                                       .floor = Floor::Tiles,
                                       .floorColor = paint::kMint,
                                       .floorLine = kBackRow + 22});
    const Node bunting = AddTiledRow(room, "Bunting", "props/bunting", kWideScreenEdge).Pivot(0.5f, 1);
    bunting.At(0, kWideScreenEdge).Faded(0.5f);  // It hangs behind the badges.
    FurnishTallScreens(room);
    room.Art("Clock", "props/wall_clock").Scaled(0.66f).At(0, 312);
    // Only wide screens reach these.
    for (const float side : {-1.0f, 1.0f}) {
        room.Art("Window", "props/window").Scaled(0.56f).At(side * 742, 168);
        // The right plant stands at the back and the left one in front; the box and the bin take
        // the two remaining corners.
        AddStanding(room, "Plant", "props/potted_plant").Scaled(0.75f).At(side * 735, side > 0 ? -10 : -300);
    }
    AddStanding(room, "Box", "props/box_closed").Scaled(0.6f).At(-735, -10);
    AddStanding(room, "Bin", "props/trash_can").Scaled(0.7f).At(740, -310);
}

void AddDoor(Node row, Control& hall) {
    const Node door = row.Child("Door").At(0, kBackRow + 4);
    door.Art("Mat", "hall/mat").At(0, -22);
    const Node view = AddStanding(door, "Doorway", "hall/doorway");
    hall.doorCtrl = door.Add<DoorCtrl>();
    for (const float side : {1.0f, -1.0f}) {
        // Each leaf hangs on its outer edge: the pivot is its lower left corner, and a side of -1
        // mirrors it, so one reaches right from -81 and the other left from 81. Shrinking to 0.14
        // folds it towards that edge.
        const Node leaf = door.Art("Leaf", "hall/door_leaf").Pivot(0, 0).At(-81 * side, 3);
        const Ref<ScaleController> swing = leaf.Add<ScaleController>();
        swing->normalScale = {side, 1, 1};
        swing->zoomScale = {0.14f * side, 1, 1};
        swing->durationTime = 0.45f;
        // Set at once, or the mirrored leaf would hang the wrong way round until its controller
        // first moves it.
        leaf->SetLocalScale(swing->normalScale);
        hall.doorCtrl->scaleControllers.push_back(swing);
    }
    // The awning hangs before the leaves.
    const Ref<Image> awning = AddStanding(door, "Awning", "hall/doorway").Sized(view->Size()).Get<Image>();
    // The doorway's picture again at the same size, cut to its top 24 percent, so it lies exactly
    // over the original.
    awning->fillFrom = FillFrom::Top;
    awning->fillAmount = 0.24f;

    const Node sign = door.Child("Sign").At(0, 172);
    hall.offView = MakePopUp(sign);
    hall.offImg = AddSignFace(sign, false);
    hall.onImg = AddSignFace(sign, true).Inactive();
}

void AddShopkeeperAtDesk(Node row, Control& hall) {
    const Node spot = row.Child("BesideDesk").At(kShopkeeperX, kFrontRow + 6);
    const Shopkeeper shopkeeper = AddShopkeeper(spot);
    // Raised by 280 * 0.44 = 123.2, so that the feet meet the spot. The scale is in the sum, so a
    // new one needs no new offset.
    shopkeeper.root.At(0, 280 * kShopkeeperScale).Scaled(kShopkeeperScale);
    MakeTicklish(spot, spot.Child("Touch").Sized(120, 230).At(0, 115), "hello");
    hall.displaySL = shopkeeper.displaySL;
}

void AddCustomer(Node aisle, Node front, Control& hall) {
    const Node door = aisle.Child("DoorPlace").At(0, kBackRow - 26);
    const Node customer = door.Child("Customer");
    MakePopUp(customer, DisplayAnimType::Fade);
    const Ref<CustomerDisplayCtrl> control = customer.Add<CustomerDisplayCtrl>();
    control->startPos = door;
    // A front place goes into the front layer, so it rises together with the furniture it belongs
    // to.
    const auto addPlace = [&](std::string_view key) {
        const Place& place = Place::Of(key);
        *control->PlaceField(key) =
            (place.IsInFront() ? front : aisle).Child(Format("{}Place", key)).At(place.CustomerSpot());
    };
    for (const Section& section : Section::All()) addPlace(section.key);
    addPlace(MyConst::chengZhongTaiKey);
    addPlace(MyConst::shouYinTaiKey);

    // A node between the customer and the figure, so the breathing does not stretch the thought,
    // which hangs on the customer.
    const Node body = customer.Child("Body");
    const Ref<UIScaleAnim> breath = body.Add<UIScaleAnim>();
    // Wider while shorter and narrower while taller, so the body seems to keep its bulk.
    breath->scaleMin = {1.01f, 0.985f, 1};
    breath->scaleMax = {0.99f, 1.02f, 1};
    breath->ease = Easing::InOutSine;
    const CustomerFigure figure = AddCustomerFigure(body);
    figure.looks.Scaled(kCustomerScale).At(0, 148 * kCustomerScale);
    Connect(figure, *control);
    AddThought(customer, hall);
}

}  // namespace

void AddShopFloor(Node canvas, Control& hall) {
    AddWalls(canvas);
    const Node back = canvas.Layer("BackRow");
    const Node aisle = canvas.Layer("Aisle");
    const Node front = AddBannerAwareLayer(canvas, "FrontRow");
    AddDoor(back, hall);
    for (const Section& section : Section::All()) {
        const Place& place = Place::Of(section.key);
        const Node spot = (place.IsInFront() ? front : back).Child(std::string(section.key)).At(place.foot);
        hall.LooksOf(section) = AddSection(spot, section);
        MakeTicklish(spot, spot.Child("Touch").Sized(176, 210).At(0, 110), "doudou");
    }
    AddFitting(front, "Scale", "hall/scale", MyConst::chengZhongTaiKey, "boing");
    AddFitting(front, "Desk", "hall/desk", MyConst::shouYinTaiKey, "bell");
    // Made by hand, not by AddFitting, since it has several pieces; it answers no touch.
    const Node stand = front.Child("BasketStand").At(Place::Of(MyConst::gouWuLanKey).foot);
    AddStanding(stand, "Trolley", "hall/basket_stand").Scaled(0.9f);
    // The upper basket comes first, so the lower one is drawn over it.
    for (const float height : {40.0f, 24.0f})
        AddStanding(stand, "Basket", "hall/basket").Scaled(0.9f).At(0, height);
    AddShopkeeperAtDesk(front, hall);
    AddCustomer(aisle, front, hall);
}

}  // namespace shop::content::hall
