/*
 * Builds the trolley repair, in which the old wheels are unbolted, new ones roll in and are bolted
 * on, and the trolley cheers up. The stages are linked by events: the loosener's finish removes
 * the old wheels, the arrival of the new ones brings out the tightener, and the tightener's finish
 * starts the celebration and then the victory. Old and new wheels are separate groups under the
 * trolley, and the two wrenches share one place on the wall, so a stage has to hide its own things
 * before the next shows its.
 */
#include "content/scenes/repairs/trolley_scene.h"

#include "content/kit/controls.h"
#include "content/kit/customer_figure.h"
#include "content/kit/draggable.h"
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "content/scenes/repairs/screws.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/drag/drag_guides.h"
#include "interaction/effects/particle_manager.h"
#include "ui/animation/looping_anims.h"
#include "ui/my_ugui.h"

namespace shop::content {
namespace {

// Relative to the trolley. Old and new wheels use the same points, so the new ones land just where
// the old ones were.
constexpr Vec2 kAxles[] = {{-130, -205}, {180, -205}};
constexpr Vec2 kWrenchAt{460, 170};
constexpr float kWheelChangeTime = 0.9f;
constexpr float kJoyTime = 2.5f;

void AddWorkshop(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Bricks,
                                       .wallColor = paint::kPeach,
                                       .wainscotColor = paint::kIce,
                                       .floor = Floor::Tiles,
                                       .floorColor = paint::kStone,
                                       .floorLine = -140,
                                       .trim = Trim::Bunting});
    room.Art("Tools", "repairs/tool_board").At(-510, 160).Scaled(0.72f);
    room.Art("Window", "props/window").At(745, 130).Scaled(0.7f);
    room.Art("Box", "props/box_closed").At(-745, -130).Scaled(0.85f);
    AddAnimal(room, "bear", "wait").At(-490, -130);
    AddToolbox(room, {460, -170});
}

// Bolt must be a kind of screw that DressScrew accepts and must have the two slots set here. The
// caller chooses the type and the flag separately, so they have to agree.
template <class Bolt>
Node AddBolt(Node wheel, std::string_view picture, bool tightens) {
    const Node node = wheel.Child("Bolt").Sized(140, 140);
    const Ref<Bolt> bolt = node.Add<Bolt>();
    // The slot hangs on the arm, so that a wrench held in it is carried round when the arm turns.
    const Node arm = node.Child("Arm");
    bolt->dragItemRotateSlot = arm;
    bolt->dragItemSlot = arm.Child("Slot");
    DressScrew(bolt, picture, tightens);
    return node;
}

/// It is held by its jaw, which is what goes on a bolt.
Ref<DragItem> AddWrench(Node canvas, const std::string& name, const Refs<SceneObject>& bolts) {
    // The rack and the wrench sit on one node, which is shown and hidden as a whole. It starts
    // visible; BuildTrolleyScene reverses that for the second wrench.
    const Node rest = canvas.Child(name).At(kWrenchAt);
    rest.Art("Rack", "repairs/tool_rack").At(0, -74);
    const Node tool = rest.Art(name, "props/wrench").Pivot(0.5f, 0.87f);
    const Ref<DragItem> wrench = MakeDraggable(tool, bolts);
    tool.Get<Image>()->touchMargin = {50, 40};
    tool.Add<DragItemLineGuide>();
    MakePopUp(rest)->HideAtStart = false;
    return wrench;
}

// The display is not on the wrench but on the node around it, so it is looked up through the
// parents. Hiding it takes the rack away too.
Ref<ViewItemDisplay> RackOf(Ref<DragItem> wrench) {
    return wrench->Object()->GetInParents<ViewItemDisplay>();
}

void BuildTrolleyScene() {
    const Node canvas = Node::RootCanvas();
    AddWorkshop(canvas);
    canvas.Art("Shadow", "ui/shadow").At(-45, -262).Sized(600, 50);
    const Node trolley = canvas.Art("Trolley", "repairs/trolley").At(-70, 30);
    // The two faces lie at the same spot with just the sad one active, and are swapped at the end.
    const Node sad = trolley.Art("Sad", "repairs/face_sad").At(47, 30);
    const Node happy = trolley.Art("Happy", "repairs/face_happy").At(47, 30).Inactive();

    const Node oldWheels = trolley.Child("OldWheels");
    const Node newWheels = trolley.Child("NewWheels");
    Refs<SceneObject> rusty;
    Refs<SceneObject> shiny;
    for (const Vec2& axle : kAxles) {
        const Node flat = oldWheels.Art("Wheel", "repairs/wheel_broken").At(axle);
        rusty.push_back(AddBolt<BanShouLuoSiAnim>(flat, "repairs/bolt_rusty", false));
        MakePopUp(rusty.back())->HideAtStart = false;
        const Node round = newWheels.Art("Wheel", "repairs/wheel").At(axle);
        // The new wheels stand still until the last handler sets them turning.
        round.Add<UIRotate>()->AutoStart = false;
        shiny.push_back(AddBolt<BanShouLuoSiAnim2>(round, "repairs/bolt", true));
    }
    // The two groups use different moves, so that the old wheels leave and the new ones arrive
    // separately.
    const Ref<ViewItemDisplay> oldLook = MakePopUp(oldWheels, DisplayAnimType::Move);
    oldLook->HideAtStart = false;
    const Ref<ViewItemDisplay> newLook = MakePopUp(newWheels, DisplayAnimType::MoveRight);

    const Ref<DragItem> loosener = AddWrench(canvas, "Loosener", rusty);
    const Ref<DragItem> tightener = AddWrench(canvas, "Tightener", shiny);
    // The first wrench starts by itself; the second is played by hand, once the new wheels are in
    // place.
    loosener->AutoPlay = true;
    RackOf(tightener)->HideAtStart = true;

    // The handlers capture by value, as they run long after this function has returned. The new
    // wheels are shown 0.9 seconds after the old ones start to leave, so that the two do not
    // overlap on the axles.
    loosener->finEvent.Bind({canvas, [=] {
                                 RackOf(loosener)->Hide();
                                 oldLook->Hide();
                                 MyPennock::Run(kWheelChangeTime, {newLook, [newLook] { newLook->Show(); }});
                             }});
    // Waits for the new wheels to finish arriving. The wrench is shown at once but played 0.9
    // seconds later, which gives its rack time to appear.
    newLook->finishDelegate.Bind({canvas, [=] {
                                      RackOf(tightener)->Show();
                                      MyPennock::Run(kWheelChangeTime, {tightener, &DragItem::Play});
                                  }});
    tightener->finEvent.Bind({canvas, [=] {
                                  RackOf(tightener)->Hide();
                                  sad->SetActive(false);
                                  happy->SetActive(true);
                                  MyUGUI::Spring(trolley, 0.08f);
                                  // Relies on the children of newWheels being wheels with a
                                  // UIRotate; anything else put under that node would break this
                                  // loop. The bolts hang on the wheels and turn with them.
                                  for (const auto& wheel : newWheels->Children())
                                      wheel->Get<UIRotate>()->PlayAnim();
                                  MyPlaySound::Play("roll", 0);
                                  ParticleManager::BigSuccess();
                              }});

    AddProgressBar(canvas);
    // A second handler on the same event: the victory comes 2.5 seconds later, so that the happy
    // face and the turning wheels are seen first.
    tightener->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas), kJoyTime));
}

}  // namespace

// Registered as "TrolleyRepair"; the builder runs when the scene is made, not here.
void AddTrolleyScene(Catalog& catalog) {
    catalog.scenes.push_back({"TrolleyRepair", BuildTrolleyScene});
}

}  // namespace shop::content
