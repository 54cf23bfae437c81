/*
 * Assembles the dressing room and registers it in the catalog. Build lays out the room, the photo
 * backdrop, the wardrobe with its model and the controls, and then hands these parts to a game
 * manager, an outfit keeper and a coach that live on an object of their own outside the canvas.
 * The wardrobe is the hub: the cabinet and the finish check work on it, and its finEvent starts
 * the finale. The order in Build matters, both for what is drawn over what and because later steps
 * look up parts that earlier ones made.
 */
#include "content/scenes/wardrobe/wardrobe_scene.h"

#include "DressUpSystem/dressing_room/huan_zhuang_game_manager.h"
#include "DressUpSystem/dressing_room/outfit_keeper.h"
#include "DressUpSystem/dressing_room/wardrobe_coach.h"
#include "DressUpSystem/wardrobe/finish_checks.h"
#include "content/kit/adverts.h"
#include "content/kit/buttons.h"
#include "content/kit/controls.h"
#include "content/kit/feedback.h"
#include "content/kit/panels.h"
#include "content/kit/photo_mode.h"
#include "content/kit/room.h"
#include "content/kit/shop_day.h"
#include "content/scenes/wardrobe/wardrobe_parts.h"
#include "foundation/scene_change.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "ui/animation/looping_anims.h"
#include "ui/scale_controller.h"

namespace shop::content {
namespace {

/// The doors are seen shut for a moment, after the scene has faded in.
constexpr float kOpeningDelay = 0.5f;

// The mirror and the podium share x -330 with the model's feet, and the cabinet stands at
// kCabinetAt, from which the finale's buttons are also measured. Move such things together.
void Furnish(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Hearts,
                                       .wallColor = paint::kCream,
                                       .wainscotColor = paint::kRose,
                                       .floorLine = -200,
                                       .trim = Trim::Bunting});
    room.Art("Window", "props/window").At(-740, 130).Scaled(0.74f);
    room.Art("Boxes", "wardrobe/hat_boxes").At(-740, -190);
    room.Art("Clock", "props/wall_clock").At(730, 140);
    room.Art("Plant", "props/potted_plant").At(730, -150);
    room.Art("CoatStand", "wardrobe/coat_stand").At(-574, -88).Scaled(0.82f);
    room.Art("Mirror", "wardrobe/mirror").At(-330, 45);
    room.Art("Podium", "wardrobe/podium").At(-330, -272);
    room.Art("Cabinet", "wardrobe/cabinet").At(kCabinetAt);
}

/// The tick, which appears with the first change.
void AddFinishButton(Node controls, Ref<DressUpSystemCreate2> wardrobe) {
    wardrobe->finishBtn = AddRoundButton(controls, "FinishBtn", "tick").At(-88, -232);
    MakePopUp(wardrobe->finishBtn);
    // One change is enough, and it may be to any kind of garment, since the names of all kinds are
    // listed as targets.
    const Ref<DressUpFinishCheck2> check = wardrobe->Object()->Add<DressUpFinishCheck2>();
    check->changeCount = 1;
    for (const GarmentKind& kind : GarmentKinds()) check->targetTypeNames.push_back(kind.name);
}

/// The shopkeeper steps back and jumps for joy, and then the child goes to the shop, takes a photo or dresses
/// up again.
Node AddFinale(Node controls, Ref<DressUpSystemCreate2> wardrobe, Node shopkeeper) {
    const Ref<UIJumpAnim> joy = shopkeeper.Add<UIJumpAnim>();
    // The jump must wait for finEvent. With equal minimum and maximum its duration is fixed at 0.6
    // seconds, which the buttons below rely on.
    joy->autoStart = false;
    joy->durationMin = joy->durationMax = 0.6f;
    joy->jumpPower = 28;
    wardrobe->finEvent.Bind({joy, &UIJumpAnim::Play});
    // The controller is read now, while binding, and not when the event fires, so it must be set
    // on the wardrobe before AddFinale is called.
    wardrobe->finEvent.Bind({wardrobe->scaleController1, &ScaleController::ToNormal});
    wardrobe->finEvent.Bind({wardrobe, [] {
                                 ParticleManager::BigSuccess();
                                 MyPlaySound::Play("hecai", 0.4f);
                             }});

    // The three buttons form a triangle around the cabinet's middle: with kCabinetAt at (300, -5)
    // this one is at (447, 70), the next at (153, 70) and the camera at (300, -105).
    const Node next = AddRoundButton(controls, "NextBtn", "shop").At(kCabinetAt + Vec2{147, 75}).Scaled(1.6f);
    const Node again = AddRoundButton(controls, "AgainBtn", "shirt", ButtonColor::Pink);
    again.At(kCabinetAt + Vec2{-147, 75}).Scaled(1.6f).Add<ReloadScene>();
    const Node camera = AddRoundButton(controls, "CameraBtn", "camera", ButtonColor::Butter);
    camera.At(kCabinetAt + Vec2{0, -100}).Scaled(1.6f);
    for (const Node& button : {next, again, camera}) {
        const Ref<ViewItemDisplay> view = MakePopUp(button);
        // Matches the length of the jump, so the buttons come after it and not during it. A change
        // to one should be made to the other.
        view->delayTime = 0.6f;
        wardrobe->finEvent.Bind({view, [view] { view->Show(true); }});
    }
    return next;
}

void Build() {
    AddAdverts();
    const Node canvas = Node::RootCanvas();
    Furnish(canvas);
    // Made after the room and before the wardrobe's layer, so that the backdrop covers the room
    // but stays behind the model.
    const Node set = AddPhotoStudio(canvas);

    const Ref<DressUpSystemCreate2> wardrobe = canvas.Layer("Wardrobe").Add<DressUpSystemCreate2>();
    wardrobe->autoLoad = true;
    wardrobe->autoHideClass2 = false;
    const Shopkeeper shopkeeper = AddModel(wardrobe);

    // The cabinet, the tick, the finale's buttons, the gold counter and the menu all hang in this
    // one layer, so a single HideForPhotos clears them from the picture.
    const Node controls = HideForPhotos(canvas.Layer("Controls"));
    const Cabinet cabinet = AddOpenCabinet(controls, wardrobe);
    AddFinishButton(controls, wardrobe);
    const Node next = AddFinale(controls, wardrobe, shopkeeper.root);
    AddGoldCounter(controls);
    const Ref<ButtonPackage> menu = AddMenu(controls);
    AddFeedback(canvas);

    const Node manager = Node::Root("HuanZhuangGameManager");
    const Ref<HuanZhuangGameManager> room = manager.Add<HuanZhuangGameManager>();
    room->dressUpSystem = wardrobe;
    room->nextBtn = next.Get<Button>();
    room->mapBtn = menu->mapBtn;
    room->displaySL = shopkeeper.displaySL;
    // Play is delayed, so the fields set above and the coach added below are in place by the time
    // it runs.
    room->CallLater(kOpeningDelay, &HuanZhuangGameManager::Play);
    manager.Add<OutfitKeeper>()->room = room;

    const Ref<WardrobeCoach> coach = manager.Add<WardrobeCoach>();
    coach->wardrobe = wardrobe;
    coach->categories = cabinet.categories;
    coach->brush = cabinet.brush;
    coach->wayOut = next;
    // The method is named by a string and is looked for on `manager`, so renaming it there without
    // changing this text would break the link unnoticed by the compiler.
    cabinet.categories->changeIndexMsg = MyMessage(manager, "OpenFirstCategory");
    // Has to follow the steps above: it searches the canvas for the ParticleManager, and the
    // camera button it is given exists only once AddFinale has run.
    AddPhotoSession(canvas, set, wardrobe->Object(), controls->Find("CameraBtn"), coach);

    AddBackKey();
    AddMusic("wardrobe");
}

}  // namespace

void AddWardrobeScene(Catalog& catalog) {
    catalog.scenes.push_back({"装扮", Build});
    // Templates are found by this name, so it must stay the same as the one the coin locks ask
    // for.
    catalog.templates["GoldCoinLockBtnPrefab"] = DescribeCoinLock;
}

}  // namespace shop::content
