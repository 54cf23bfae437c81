/*
 * Builds the costume party: a furnished room, the shopkeeper on the stage, and the lists in the
 * booth beside her. The order of assembly matters, since the builder scans the named nodes of the
 * model and the coach then takes the paint pictures from the builder's packages. At the end, a tap
 * on the tick makes the figure jump and calls the coach's Finish, and the coach's finEvent leads
 * to the victory.
 */
#include "content/scenes/costumes/costume_scene.h"

#include "DressUpSystem/typed/dress_up_coach.h"
#include "content/kit/buttons.h"
#include "content/kit/customer_figure.h"
#include "content/kit/face_paint.h"
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "content/scenes/costumes/costume_parts.h"
#include "ui/animation/looping_anims.h"

namespace shop::content {
namespace {

constexpr Vec2 kStageAt{-255, 5};
constexpr Vec2 kStandingAt = kStageAt + Vec2{0, -2};
constexpr float kStandingScale = 0.85f;
constexpr float kCloseScale = 1.55f;
constexpr Vec2 kCloseFaceAt = kStageAt + Vec2{0, 50};
// The face's place measured from the model's origin at scale 1. It has to be multiplied by the
// model's scale before use.
constexpr Vec2 kFaceOffset{0, 110};

void AddSpectator(Node room, const std::string& animal, Vec2 place) {
    const std::string folder = "customers/" + animal;
    const Node spectator = room.Art(animal, folder + "/body").At(place).Scaled(0.66f);
    AddBlinkingEyes(spectator, folder);
    // Added after the eyes, so the arms lie over the face where they meet.
    spectator.Art("Waving", folder + "/arms_empty");
}

Node Furnish(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Stars,
                                       .wallColor = paint::kIce,
                                       .wainscotColor = paint::kLilac,
                                       .floor = Floor::Diamonds,
                                       .floorColor = paint::kPeach,
                                       .floorLine = -200,
                                       .trim = Trim::Bunting});
    room.Art("Balloon", "effects/balloon").At(-600, 40).Tinted(palette::kPink).Turned(6);
    room.Art("Balloon", "effects/balloon").At(-568, 74).Tinted(palette::kButter).Turned(-4);
    room.Art("Clock", "props/wall_clock").At(-740, 140);
    room.Art("CoatStand", "wardrobe/coat_stand").At(730, -88).Scaled(0.82f);
    room.Art("Stage", "costumes/stage").At(kStageAt);
    room.Art("Booth", "costumes/booth").At(kBoothAt);
    AddSpectator(room, "panda", {-735, -190});
    AddSpectator(room, "rabbit", {-566, -228});
    return room;
}

Node AddZoomingModel(Node wardrobe) {
    const Node model = AddCostumeModel(wardrobe).At(kStandingAt).Scaled(kStandingScale);
    const Ref<ModelScaleController> zoom = model.Add<ModelScaleController>();
    // The normal scale and place repeat those the model was just given, so zooming out brings it
    // back to where it began.
    zoom->normalScale = Vec3{kStandingScale};
    zoom->normalPos = kStandingAt;
    zoom->zoomScale = Vec3{kCloseScale};
    // The model grows about its origin, so the origin is lowered to bring the face to the wanted
    // point. The face sits 110 * 1.55 = 170.5 above the origin, and the origin goes to (-255, 55 -
    // 170.5) = (-255, -115.5), which puts the face at (-255, 55).
    zoom->zoomPos = kCloseFaceAt - kFaceOffset * kCloseScale;
    zoom->durationTime = 0.5f;
    return model;
}

// The model must already be under the wardrobe. The names are set before CreateData, and
// FillCostumeData sits between CreateData and AddUI because it reads the packages and fills the
// data that the lists are to show.
Ref<DressUpSystemCreate> RunBuilder(Node wardrobe) {
    const Ref<DressUpSystemCreate> builder = wardrobe.Add<DressUpSystemCreate>();
    builder->correspondence = MakeCostumeNames();
    builder->CreateList1 = true;
    builder->CreateAllButton1 = false;
    builder->SetFilePath();
    builder->CreateData();
    FillCostumeData(*builder);
    builder->AddUI();
    builder->SetDefaultModel();
    return builder;
}

void AddPaintTool(Node wardrobe, DressUpCoach& coach) {
    const Node tool = wardrobe.Layer("PaintTool").Inactive();
    // Centred on kCloseFaceAt, the point where the zoomed model's face comes to rest, so the touch
    // area matches the face just in the close view.
    const Node face = tool.Child("FaceArea").At(kCloseFaceAt).Sized(340, 300).Touchable();
    const Node palette = tool.Art("Palette", "wardrobe/palette").At(-24, -100).Touchable();
    coach.tool = tool;
    coach.brush =
        AddFaceBrush(palette.Child("Rest").At(-45, 50), {face, palette}).Get<UIInteractiveManager>();
}

void Build() {
    const Node canvas = Node::RootCanvas();
    const Node room = Furnish(canvas);
    const Node wardrobe = canvas.Layer("Wardrobe");
    const Node model = AddZoomingModel(wardrobe);
    const Ref<DressUpSystemCreate> builder = RunBuilder(wardrobe);
    // Added after the builder has made its lists, so that the canopy hangs over their top edge.
    wardrobe.Art("Canopy", "costumes/canopy").At(kBoothAt + Vec2{0, 240});

    const Ref<DressUpGameController> game = wardrobe.Add<DressUpGameController>();
    const Node finish = AddRoundButton(wardrobe, "FinishBtn", "tick").At(0, -232);
    game->nextStepBtn = MakePopUp(finish);
    // Only the stage: a near miss of a card should not close the booth.
    game->BGSpaceBtn = Node(room->Find("Stage")).Touchable().Add<Button>();

    const Ref<DressUpCoach> coach = wardrobe.Add<DressUpCoach>();
    coach->game = game;
    // The package is looked up by the coach's own paintType, and this has to wait until RunBuilder
    // has returned.
    coach->paintings = builder->GetDressUpResourcePackage(coach->paintType)->prefab1Package;
    AddPaintTool(wardrobe, *coach);

    // The jump is put on the figure and not on the model, whose position belongs to the zoom.
    const Ref<UIJumpAnim> joy = model->Find("Figure")->Add<UIJumpAnim>();
    joy->autoStart = false;
    // Equal limits give every jump the same length.
    joy->durationMin = joy->durationMax = 0.6f;
    joy->jumpPower = 28;
    OnTap(finish, {joy, &UIJumpAnim::Play});
    OnTap(finish, {coach, &DressUpCoach::Finish});

    coach->finEvent.Bind({AddSideGameFrame(canvas, {.tune = "wardrobe"}), &VictoryView::Victory});
}

}  // namespace

void AddCostumeScene(Catalog& catalog) {
    // Build runs when the scene is opened, while the templates are registered now, so they are in
    // the catalog before the builder asks for them.
    catalog.scenes.push_back({"CostumeParty", Build});
    AddCostumeLists(catalog);
}

}  // namespace shop::content
