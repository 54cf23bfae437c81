/*
 * Sets up the cleaning of the drinks cooler and hands its pieces to one game manager. Each bay
 * gets a dark pane and a door set: two slides, the door, and spots where fallen drinks are tidied.
 * The mist, the loose plug and the goods swap are made once for the whole shelf. Nothing is played
 * here; the manager receives references and works with them later.
 */
#include <tuple>

#include "content/scenes/cleaning/cleaning_props.h"
#include "content/scenes/cleaning/shelf_cleaning.h"
#include "game/minigames/cooler/cooler_game.h"
#include "ui/animation/looping_anims.h"

namespace shop::content {
namespace {

using namespace shelf_plan;

constexpr float kDoorY = kBayFoot + kOpeningY;
constexpr float kHalfSlide = 110;
/// The rows whose drinks can fall over. Those between them are for the swap.
constexpr std::array<std::size_t, 2> kTidyRows{0, 2};

Ref<ZhengLiBtn> AddTidySpot(const Shelf& shelf, const ShelfRow& row) {
    // The row's own places come off the cleaning look's list, so that it does not show them
    // together with the drinks drawn here.
    std::erase(shelf.cleaningLook->shown, row.places);
    const Node root = AddCleaningLayer(shelf, row.unlocked, "TidySpot");
    const auto drink = [&](Node look) {
        return look.Art("Drink", Format("goods/{}", row.goods)).Sized(Vec2{shelf.pieceSize});
    };
    const Node fallen = root.Child("before");
    drink(fallen).At(-52, -18).Turned(84);
    drink(fallen).At(40, -6).Turned(-52);
    const Node standing = root.Child("after");
    for (const float x : {-60.0f, 60.0f}) drink(standing).At(x, 0);

    const Ref<ZhengLiBtn> spot = root.Child("Spot").Add<ZhengLiBtn>();
    spot->arrowOrbitBtn = AddShownSlide(root, "Tidy", {-kHalfSlide, -104}, {kHalfSlide, -104});
    return spot;
}

/// The gestures that open and close a bay's door, the door, and the spots behind it.
auto AddDoorSet(const Shelf& shelf, std::size_t index) {
    // The same index picks the bay and its centre in kBayX, so both must list the bays in the same
    // order.
    const ShelfBay& bay = shelf.bays[index];
    // Square to the door, so that it comes into view as the door turns edge on.
    const Node open =
        bay.door.Art("Open", "shelves/cooler_door_open").Pivot(1, 0.5f).Pinned(edge::kLeft, 0, 0);
    // The angles add up: when the door has turned 90 degrees, this picture stands at 90 - 90 = 0
    // and faces the viewer.
    open->SetLocalAngles({0, -90, 0});

    const Vec2 hinge{kBayX[index] - kHalfSlide, kDoorY};
    const Vec2 handle{kBayX[index] + kHalfSlide, kDoorY};
    const Ref<ArrowOrbitBtn> opening = AddShownSlide(shelf.cleaning, "OpenDoor", handle, hinge);
    const Ref<ArrowOrbitBtn> closing = AddShownSlide(shelf.cleaning, "CloseDoor", hinge, handle);
    opening->destoryWhenFinish = closing->destoryWhenFinish = false;

    Refs<ZhengLiBtn> spots;
    for (const std::size_t row : kTidyRows) spots.push_back(AddTidySpot(shelf, bay.rows[row]));
    // The order must match the std::tie calls in AddCoolerCleaning. Both slides have the same
    // type, so swapping them would still compile and would exchange opening with closing.
    return std::tuple{opening, closing, Ref<SceneObject>{bay.door}, spots};
}

Node AddDarkness(const Shelf& shelf, const ShelfBay& bay) {
    const Node layer = AddCleaningLayer(shelf, bay.root, "Darkness");
    // Taking over the index of the unlocked goods pushes those one place later, so the darkness is
    // drawn beneath them. If they were at 3, the layer is now at 3 and they are at 4.
    layer->SetSiblingIndex(bay.unlocked->SiblingIndex());
    return layer.Child("Dark").At(0, kOpeningY).Sized(kOpening).Tinted(Color::Hex(0x1f1b45, 0.72f));
}

Node AddColdMist(const Shelf& shelf) {
    const Node mist = shelf.cleaning.Layer("Mist").Faded(0);
    for (const float x : kBayX) {
        const Ref<UIMoveAnim> drift =
            mist.Art("Cloud", "cleaning/mist").At(x, kBayFoot - 10).Add<UIMoveAnim>();
        drift->OffsetX = 30;
        drift->OffsetY = 6;
    }
    return mist;
}

}  // namespace

void AddCoolerCleaning(const Shelf& shelf) {
    const Ref<YinLiaoZhengLiGameManager> game = shelf.cleaning.Add<YinLiaoZhengLiGameManager>();
    for (const ShelfBay& bay : shelf.bays) game->blackDoors.push_back(AddDarkness(shelf, bay));
    game->doorOpen1 = AddColdMist(shelf);

    const LoosePlug plug = AddLoosePlug(shelf);
    game->chaTouDrag = plug.drop;
    game->chaTouDisplay = plug.pluggedIn;

    std::tie(game->arrowOrbitBtn1, game->arrowOrbitBtn1_2, game->door1, game->zhengLiBtnArray1) =
        AddDoorSet(shelf, 0);
    std::tie(game->arrowOrbitBtn2, game->arrowOrbitBtn2_2, game->door2, game->zhengLiBtnArray2) =
        AddDoorSet(shelf, 1);
    std::tie(game->arrowOrbitBtn3, game->arrowOrbitBtn3_2, game->door3, game->zhengLiBtnArray3) =
        AddDoorSet(shelf, 2);
    game->replenishmentGame = AddShelfSwap(shelf);
}

}  // namespace shop::content
