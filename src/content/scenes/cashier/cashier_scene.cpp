#include "content/scenes/cashier/cashier_scene.h"

#include "content/kit/adverts.h"
#include "content/kit/controls.h"
#include "content/kit/game_frame.h"
#include "content/kit/room.h"
#include "content/scenes/cashier/desk.h"
#include "game/minigames/cashier/cashier_desk.h"

namespace shop::content {
namespace cashier {
namespace {

constexpr float kCounterBackEdge = -30;
constexpr float kRoomBeyondScreen = 40;

void DecorateWall(Node room) {
    room.Art("LeftSweets", "cashier/wall_shelf").At(-752, 150).Scaled(0.68f);
    room.Art("Window", "props/window").At(-460, 148).Scaled(0.75f);
    room.Art("Clock", "props/wall_clock").At(-215, 170).Scaled(0.9f);
    room.Art("Sweets", "cashier/wall_shelf").At(24, 180).Scaled(0.8f);
    room.Art("RightSweets", "cashier/wall_shelf").At(752, 180).Scaled(0.68f);
    // Its cords reach up behind the awning on the tallest screen.
    const Node sign = room.Art("LaneSign", "cashier/lane_sign").Pivot(0.5f, 0).At(484, 184);
    sign->SetSiblingIndex(room->Find("Awning")->SiblingIndex());
}

Desk AddDesk(Node canvas) {
    Desk desk;
    desk.stage = canvas.Layer("Stage");
    // Wider than the screen, for the view that leans towards the till.
    DecorateWall(AddRoom(desk.stage, {.wallColor = paint::kCream,
                                      .wainscotColor = paint::kIce,
                                      .wainscotHeight = 130,
                                      .floorLine = -80,
                                      .trim = Trim::Awning})
                     .Stretched({-kRoomBeyondScreen, 0}));
    desk.powerBox = desk.stage.Art("PowerBox", "cashier/power_box").At(256, 95);
    desk.behindCounter = desk.stage.Layer("BehindCounter");

    const Node counter = desk.stage.Art("Counter", "cashier/counter").Sized(2560, 480);
    counter.Pivot(0.5f, 1).At(0, kCounterBackEdge).Get<Image>()->tiled = true;
    // What only a wide screen shows: when the view leans towards the till, the plant and the sweets at the
    // right stay whole in view, and those at the left leave it whole.
    desk.stage.Art("Plant", "props/potted_plant").At(752, -70);
    desk.stage.Art("BasketBack", "props/basket_back").At(-752, -130).Scaled(0.66f);
    desk.stage.Art("BasketFront", "props/basket_front").At(-752, -130).Scaled(0.66f);
    desk.belt = desk.stage.Art("Belt", "cashier/belt").At(-340, -175);
    desk.till = desk.stage.Art("Till", "cashier/till").At(484, -20);
    desk.scanner = desk.stage.Art("Scanner", "cashier/scanner").At(52, -96);
    return desk;
}

void Build() {
    AddAdverts();
    const Node canvas = Node::RootCanvas();
    const Desk desk = AddDesk(canvas);

    const Ref<ShouYinTaiTotalCtrl> root = canvas.Add<ShouYinTaiTotalCtrl>();
    root->guKe = desk.behindCounter;
    root->shouKuanGO = AddCheckout(canvas, desk);
    root->qingJieGO = AddTillRepair(canvas, desk);

    AddProgressBar(canvas);
    AddShopGameFrame(canvas);
}

}  // namespace

}  // namespace cashier

void AddCashierScene(Catalog& catalog) {
    catalog.scenes.push_back({"收银台", cashier::Build});
}

}  // namespace shop::content
