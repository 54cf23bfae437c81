/*
 * Builds the dough game: a pin rolls the dough through its stages, and then chocolates go onto it
 * as a face. Control passes along events: when the rolling is finished, the chocolates start and a
 * sound plays, and when they are done the side frame's victory follows. The start is asked for
 * last, once the parts are in place and joined up.
 */
#include "content/kit/emitters.h"
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/scenes/handiwork/handiwork_scenes.h"
#include "content/scenes/handiwork/worktop.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/dough/gan_mian_ctrl.h"
#include "game/minigames/fruit_cutting/fruit_cutting.h"

namespace shop::content {
namespace {

// One picture per stage, dough/stage_0 to dough/stage_3, has to exist.
constexpr int kStages = 4;
constexpr float kPinTravel = 165;
constexpr float kArrowReach = 112;
constexpr Vec2 kPlate{475, -50};

/// Arrows that roll the pin towards `side`: 1 for up, -1 for down.
Ref<SceneObject> RollingArrows(Node parent, float side) {
    // For side 1 the path runs from -112 through 0 to 112; side -1 flips the signs, so it runs
    // downwards.
    const Ref<ArrowOrbitBtn> arrows =
        GuidedSlide(parent, {{0, -side * kArrowReach}, {0, 0}, {0, side * kArrowReach}});
    arrows->finishEvent.Bind({parent, [] { MyPlaySound::Play("roll", 0); }});
    return arrows->Object();
}

/// They go from their plate onto the dough, as its eyes and cheeks.
Ref<Lv2QiaoKeLiFangRuAnim> AddChocolates(Node work) {
    const Node root = work.Child("Chocolates");
    const Ref<Lv2QiaoKeLiFangRuAnim> placing = root.Add<Lv2QiaoKeLiFangRuAnim>();
    // Grows both lists by one, so a chocolate and its place share an index. The first goes from
    // (475 - 40, -50 + 48) = (435, -2) to (-78, 50).
    const auto add = [&](std::string_view picture, Vec2 onPlate, Vec2 onDough) {
        placing->items.push_back(root.Art("Chocolate", picture).At(kPlate + onPlate));
        placing->posArray.push_back(root.Child("Place").At(onDough));
    };
    add("dough/chocolate_button", {-40, 48}, {-78, 50});
    add("dough/chocolate_button", {40, 48}, {78, 50});
    add("dough/chocolate_heart", {0, -2}, {0, -5});
    add("dough/chocolate_smile", {0, -52}, {0, -78});
    return placing;
}

void Build() {
    const Node canvas = Node::RootCanvas();
    AddWorktop(canvas, {.room = {.wall = Wall::Bricks,
                                 .wallColor = paint::kPeach,
                                 .floor = Floor::Tiles,
                                 .floorColor = paint::kIce},
                        .onlooker = "bear",
                        .onShelf = {"糖", "盐", "杯子", "碗"}});
    AddStanding(canvas, "dough/flour", {-480, -90});
    AddStanding(canvas, "dough/eggs", {-475, -250});

    const Node work = canvas.Child("Work").At(kWorkCentre);
    work.Art("Board", "handiwork/board");
    work.Art("Flour", "dough/dusting");
    work.Art("Plate", "dough/plate").At(kPlate);
    const Ref<GanMianCtrl> game = work.Add<GanMianCtrl>();
    // Drawn on one spot, with the index as the stage; the pin is added later, so it lies over
    // them.
    for (int stage = 0; stage < kStages; ++stage) {
        game->displayArray.push_back(work.Art("Dough", Format("dough/stage_{}", stage)));
    }
    game->UpPos = work.Child("Up").At(0, kPinTravel);
    game->BottomPos = work.Child("Bottom").At(0, -kPinTravel);

    // Starts where UpPos is, at the top of its travel.
    const Node pin = work.Art("Pin", "dough/rolling_pin").At(0, kPinTravel);
    const Ref<ViewItemDisplay> pinDisplay = MakePopUp(pin);
    // Set by hand, so that the pin is there from the start.
    pinDisplay->HideAtStart = false;
    pinDisplay->ShowAtStart = true;
    game->ganMianZhang = pin;
    game->IsGanMianZhangHideWhenFinish = true;

    game->liZi = AddPuff(work, Particles::Smoke);
    game->liZi->style.area = {380, 220};
    game->liZi->style.colors = {kWhite};
    // The inactive parent keeps the arrows themselves out of sight; the game gets them as
    // patterns.
    const Node templates = work.Child("Templates").Inactive();
    game->ToUpBtnPrefab = RollingArrows(templates, 1);
    game->ToBottomBtnPrefab = RollingArrows(templates, -1);

    const Ref<Lv2QiaoKeLiFangRuAnim> chocolates = AddChocolates(work);
    game->finEvent.Bind({chocolates, &Lv2QiaoKeLiFangRuAnim::Play});
    game->finEvent.Bind({work, [] { MyPlaySound::Play("变身音效", 0); }});
    chocolates->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas)));
    StartSoon({game, &GanMianCtrl::Play});
}

}  // namespace

void AddDoughRollingScene(Catalog& catalog) {
    catalog.scenes.push_back({"DoughRolling", Build});
}

}  // namespace shop::content
