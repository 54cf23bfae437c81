/*
 * Builds the repair half of the weighing scene and stores each part in the station, which runs
 * them. There is dirt to wipe off, a button that leads to the repair, and a close-up in which the
 * broken display is unscrewed, slid away and replaced by a spare. The close-up is a separate,
 * larger drawing of the scale, while the broken look is laid over the scale in the scene itself.
 * The scale must therefore exist before AddMending is called.
 */
#include "content/kit/arrow_slide.h"
#include "content/kit/buttons.h"
#include "content/kit/draggable.h"
#include "content/kit/emitters.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/kit/rub_task.h"
#include "content/scenes/repairs/screws.h"
#include "content/scenes/weighing/scale_corner.h"
#include "interaction/drag/drag_guides.h"

namespace shop::content {
namespace {

// The mount and both packs of screws take this same span, which keeps the new screws over the
// holes of the old ones.
constexpr Vec2 kScrewSpan{430, 176};  ///< Between the holes in the display's corners.
constexpr Vec2 kToolAt{570, 10};      ///< From the middle of the casing.
// Shared by the spare in the rack and the display that takes its place, so no jump in size shows
// when one replaces the other.
constexpr float kSpareScale = 0.52f;

Node AddBrokenLook(const Scale& scale) {
    // Hangs on the scale's head and not in the mending layer, so the station has to switch it
    // separately. It has the position and scale of the working display and is added later, so it
    // covers both that display and the total.
    const Node broken = scale.head.Child("Broken");
    broken.Art("Cracks", "weighing/display_broken").At(0, 3).Scaled(kDisplayScale);
    AddAmbientStream(broken, Particles::Smoke, {120, 70});
    return broken;
}

Ref<DragWithFloatValue2> AddWipe(Node layer) {
    // The area's x of 72 is where the scale stands, kScaleX in the scene's file. The stains are
    // placed relative to the area, so they move with it.
    const RubTask wipe =
        AddRubTask(layer, "Wipe", {.toolAt = {-320, -150}, .areaAt = {72, -110}, .areaSize = {440, 270}});
    wipe.dirt.Art("Jam", "props/stain_3").At(-60, 96).Sized(150, 52);
    wipe.dirt.Art("Mud", "props/stain_1").At(-150, -20);
    wipe.dirt.Art("Goo", "props/stain_2").At(-10, -72);
    wipe.dirt.Art("Grime", "props/stain_4").At(60, 14).Scaled(0.8f);
    wipe.dirt.Art("Juice", "props/stain_3").At(160, -56).Scaled(0.9f);
    wipe.dirt.Art("Peel", "effects/leaf").At(90, 108).Turned(-20);
    wipe.dirt.Art("Spill", "props/stain_2").At(-235, -132).Sized(130, 50);
    KeepDirtInSight(wipe);
    AddAmbientStream(wipe.clean, Particles::Sparkle)->style.area = {380, 200};
    return wipe.control;
}

Ref<Button> AddRepairButton(Node layer) {
    const Node button = AddRoundButton(layer, "RepairBtn", "wrench", ButtonColor::Orange);
    button.At(470, 50).Scaled(1.35f);
    Beckon(button, Lure::Ripples);
    return button.Get<Button>();
}

void AddDisplays(Node casing, PingMuXiuLiGame& game) {
    const Node old = casing.Art("OldDisplay", "weighing/display_broken");
    game.pingMuOld = MakePopUp(old, DisplayAnimType::Move);
    // The old display must be on view from the start; its pop-up is there for taking it away.
    game.pingMuOld->HideAtStart = false;

    game.pingMuPos = casing.Child("Mount").Sized(kScrewSpan);
    game.pingMuNewDisplay = casing.Art("NewDisplay", "weighing/display").Scaled(kSpareScale);
    // A child of the display, so it shrinks along with it: 84 comes out at about 44, the size of
    // the total on the real scale.
    Node{game.pingMuNewDisplay}.Label("Total", "$0", 84).At(70, 4).Tinted(Color::Hex(0x2f6b52));

    const Ref<DragItem> spare = Draggable(casing, "Spare", "weighing/display", kToolAt);
    const Node picture = spare->Object();
    // Here the size is reduced and not the scale, unlike the new display above; the picture ends
    // up equally large.
    picture.Sized(picture->Size() * kSpareScale).Add<DragItemLineGuide>();
    game.pingMuNew = MakePopUp(picture);
    DropOnceInto(spare, game.pingMuPos);
}

Ref<PingMuXiuLiGame> AddCloseUp(Node layer) {
    // Covers the scene with a room of its own and takes the touches, so that nothing behind it can
    // be tapped while it is open.
    const Node closeUp = layer.Layer("CloseUp").Touchable();
    MakePopUp(closeUp, DisplayAnimType::FadeFast);
    const Ref<PingMuXiuLiGame> game = closeUp.Add<PingMuXiuLiGame>();

    AddCounterRoom(closeUp, -250);
    closeUp.Art("Pole", "weighing/pole").At(-110, -130).Sized(112, 300);
    closeUp.Art("Body", "weighing/scale_body").At(-110, -490).Scaled(1.8f);
    closeUp.Art("Pan", "weighing/pan").At(-110, -255).Scaled(1.8f);
    AddToolbox(closeUp, {460, -235});
    // `casing` is the inner Front node, not the picture. What follows is placed from it, so
    // kToolAt comes to (460, 60) in the close-up, straight above the toolbox.
    const Node casing = closeUp.Art("Casing", "repairs/casing").At(-110, 40).Child("Front").At(0, 10);
    const Node rack = casing.Art("Rack", "repairs/tool_rack").At(kToolAt);
    game->uiView = MakePopUp(rack);
    game->uiView->SoundDelayTime = -1;
    AddDisplays(casing, *game);

    // Made after the displays, so the screws are drawn on top of them.
    const ScrewPack old = AddScrewPack(casing, "OldScrews", kScrewSpan, kToolAt, false);
    game->totalCtrl1 = old.control;
    game->luoSiDao1 = old.screwdriver;

    constexpr Vec2 kSlideFrom{150, 0};
    game->arrowOrbitBtn1 = ArrowSlide(casing, "SlideOff", {kSlideFrom, -kSlideFrom});
    // The hand shows only the start of the movement, from x 150 to 40, while the slide itself runs
    // on to -150. It is kept 14 lower than the arrow's path.
    AddMovingHand(game->arrowOrbitBtn1->Object(), kSlideFrom + Vec2{0, -14}, kSlideFrom + Vec2{-110, -14});

    const ScrewPack fresh = AddScrewPack(casing, "NewScrews", kScrewSpan, kToolAt, true);
    game->totalCtrl2 = fresh.control;
    game->luoSiDao2 = fresh.screwdriver;
    // The whole pack is one pop-up, so all fresh screws fade in together once the game shows it.
    game->luoSiPack2 = MakePopUp(fresh.control->Object(), DisplayAnimType::Fade);
    return game;
}

}  // namespace

void AddMending(Node canvas, const Scale& scale, ChengZhongTotalManager& station) {
    const Node layer = canvas.Layer("Mending");
    layer.Art("Sign", "weighing/sign").At(-340, 190);
    layer.Art("Plant", "props/potted_plant").At(-555, 15);
    layer.Art("Spray", "props/spray_bottle").At(-455, -165).Mirrored();
    AddToolbox(layer, {478, -140});

    station.qingJieGO = layer;
    station.sunHuai = AddBrokenLook(scale);
    station.maBuGame = AddWipe(layer);
    station.xiuLiBtn = AddRepairButton(layer);
    // Added last, so the close-up lies over the dirt, the button and the toolbox of this layer.
    station.pingMuXiuLiGame = AddCloseUp(layer);
}

}  // namespace shop::content
