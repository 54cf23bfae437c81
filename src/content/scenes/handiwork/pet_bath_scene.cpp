/*
 * Builds a puppy's bath in two parts: three beetles are dragged into a jar one after another, and
 * then the puppy is rubbed with a shower head. Callbacks join the parts. A beetle dropped into the
 * jar starts the next one, and the last drop hides the hanging shower head and starts the shower.
 * The end of the shower shows the head again and leads to the victory. What is added later is
 * drawn over what came before, so the order of steps in `Build` also settles what covers what.
 */
#include <iterator>

#include "content/kit/controls.h"
#include "content/kit/draggable.h"
#include "content/kit/emitters.h"
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/kit/rub_task.h"
#include "content/scenes/handiwork/handiwork_scenes.h"
#include "content/scenes/handiwork/worktop.h"
#include "game/minigames/pet_bath/chong_move.h"
#include "game/minigames/pet_bath/shower.h"
#include "interaction/drag/drag_guides.h"
#include "interaction/effects/particle_manager.h"

namespace shop::content {
namespace {

constexpr Vec2 kPuppy{-20, 50};
constexpr Vec2 kShowerAt{340, 40};
constexpr RubTool kShowerHead{"pet_bath/shower_head", {0.3f, 0.62f}, "water", "effects/water_drop"};

struct Beetle {
    // Counted from the puppy's position, where the `Fur` node is placed.
    Vec2 onPuppy;
    // Chooses an offset of 60 in x, or else one of 40 in y with the picture turned by 90 degrees.
    bool crawlsAcross;
    // Counted from the jar's position; x also sets the tilt of the caught beetle.
    Vec2 inJar;
};

// Listed in the order of play, although `Build` goes through them backwards.
constexpr Beetle kBeetles[] = {
    {{0, 140}, true, {-24, -48}}, {{-160, 55}, false, {26, -22}}, {{10, -105}, true, {-12, 16}}};

void AddBathroom(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Tiles,
                                       .wallColor = paint::kIce,
                                       .wainscotColor = paint::kMint,
                                       .floor = Floor::Diamonds,
                                       .floorColor = paint::kRose});
    room.Art("Window", "props/window").At(-385, 195).Scaled(0.9f);
    AddWallShelf(room, {"沐浴液", "洗发露", "沐浴球", "刷子"}).At(430, 225).Scaled(0.9f);
    room.Art("Mat", "pet_bath/bath_mat").At(kPuppy.x, -275);
    room.Art("ShowerRail", "pet_bath/shower_rail").At(446, -10);
    room.Art("Towel", "goods/毛巾").At(565, 70).Scaled(1.3f);
    for (const float x : {-745.0f, 745.0f}) AddStanding(room, "props/potted_plant", {x, -220});
    AddStanding(room, "goods/盆", {470, -280}, 1.5f);
    AddStanding(room, "pet_bath/stool", {-470, -270});
}

// The animation moves the inner node, so the outer one keeps the given place. Both looks sit in
// the moving node and travel together.
void AddDrop(Node parent, Vec2 place) {
    const Node root = parent.Child("Trickle").At(place);
    const Node drop = root.Child("Drop");
    for (const float scale : {0.55f, 0.8f}) drop.Art("Look", "effects/water_drop").Scaled(scale);
    root.Add<LinYuShuiZhuAnim>()->moveItem = drop;
}

// A braced list is evaluated from left to right, so later pieces are drawn over earlier ones.
Refs<SceneObject> AddDirt(Node puppy) {
    return {puppy.Art("Leaf", "effects/leaf").At(70, 178).Scaled(1.5f),
            puppy.Art("Mud", "props/stain_1").At(-80, 135).Scaled(0.75f),
            puppy.Art("Mud", "props/stain_1").At(105, 5).Scaled(0.65f).Turned(70),
            puppy.Art("Leaf", "effects/leaf").At(-85, -70).Scaled(1.4f).Turned(120),
            puppy.Art("Mud", "props/stain_1").At(45, -105).Scaled(0.85f).Turned(190)};
}

/// A beetle that peeps out of the fur at its `Play`, to be carried to the jar.
Ref<DragItemTrigger1Time> AddBeetle(Node fur, Node jar, const Beetle& beetle) {
    const Node home = fur.Child("Home").At(beetle.onPuppy);
    // A transparent square of 120 by 120 serves as the body to be dragged; shadow and picture are
    // its children and move with it.
    const Node body = home.Child("Beetle").Sized(120, 120).Tinted(Color::Hex(0xffffff, 0));
    const Ref<ChongMove> crawl = body.Add<ChongMove>();
    crawl->shadow = body.Art("Shadow", "ui/shadow").Sized(96, 84);
    body.Art("Picture", "pet_bath/beetle").Turned(beetle.crawlsAcross ? 0 : 90).Scaled(1.15f);
    crawl->OffsetX = beetle.crawlsAcross ? 60 : 0;
    crawl->OffsetY = beetle.crawlsAcross ? 0 : 40;
    MakePopUp(body, DisplayAnimType::Fade);

    const Ref<DragItem> item = MakeDraggable(body);
    item->ShakeWhenDisable = false;  // A shake would end its crawl.
    item->ChildActionStartEvent.Bind({crawl, &ChongMove::PickUp});
    item->ChildActionStopEvent.Bind({crawl, &ChongMove::PickDown});
    const Ref<DragItemTrigger1Time> drop = DropOnceInto(item, jar);
    // The first of three handlers on this event. The next brings up the beetle's likeness in the
    // jar, and `Build` adds the one that starts whatever follows.
    drop->triggerEvent.Bind({crawl, &ChongMove::BeKilled});

    // The beetle seen in the jar is a second picture, invisible until the drop.
    const Node caught = jar.Art("Caught", "pet_bath/beetle").At(beetle.inJar).Scaled(0.7f).Faded(0);
    // An x of -24, 26 or -12 gives a tilt of -144, 156 or -72 degrees, so that no two lie alike.
    caught.Turned(beetle.inJar.x * 6);
    drop->triggerEvent.Bind({caught, [caught] { ParticleManager::SmallSuccess(caught, true, true); }});
    body.Add<DragItemLineGuide>();
    return drop;
}

void Build() {
    const Node canvas = Node::RootCanvas();
    AddBathroom(canvas);
    const Node jar = canvas.Art("Jar", "pet_bath/jar").At(-470, -55);
    canvas.Art("TubBack", "pet_bath/tub_back").At(kPuppy.x, -170);
    const Node puppy = canvas.Art("Puppy", "pet_bath/puppy").At(kPuppy);
    // Added before the dirt, so that leaves and mud lie over the smile too.
    const Node smile = puppy.Art("Smile", "pet_bath/puppy_smile");
    const Ref<PetShowerCtrl> shower = puppy.Add<PetShowerCtrl>();
    shower->shuYeArray = AddDirt(puppy);
    const Node tub = canvas.Art("TubFront", "pet_bath/tub_front").At(kPuppy.x, -170);
    for (const Vec2& place : {Vec2{-200, 0}, Vec2{-90, -15}, Vec2{110, -10}, Vec2{205, 5}})
        AddDrop(tub, place);
    AddAmbientStream(tub, Particles::Bubbles, {-230, 80})->style.rate = 1.5f;

    const RubTask task = AddRubTask(
        canvas, "Shower",
        {.tool = kShowerHead, .toolAt = kShowerAt, .areaAt = kPuppy, .areaSize = {340, 340}, .seconds = 5});
    task.control->displayItems.push_back(smile.Faded(0));
    for (const Vec2& place : {Vec2{-210, 160}, Vec2{205, 185}, Vec2{165, -70}}) {
        task.clean.Art("Sparkle", "effects/star_gold").At(place).Scaled(0.8f);
    }
    shower->huaSa = task.control;
    // The shower head hangs on its rail before and after the wash.
    const Node spare = canvas.Art("HungUp", kShowerHead.picture).At(kShowerAt);
    // Working end and place are those of the rub task's tool, so that one picture can stand in for
    // the other without a jump.
    spare.Pivot(kShowerHead.workingEnd.x, kShowerHead.workingEnd.y);
    const Ref<ViewItemDisplay> hungUp = MakePopUp(spare, DisplayAnimType::Fade);
    // The head has to be seen on its rail while the beetles are being caught, so this pop-up must
    // not begin hidden.
    hungUp->HideAtStart = false;
    shower->finEvent.Bind({hungUp, [hungUp] { hungUp->Show(); }});

    // Each beetle in the jar brings out the next, and the last brings the shower.
    const Node fur = canvas.Child("Fur").At(kPuppy);
    // What follows the beetle about to be made; for the last beetle that is the shower.
    Callback next{shower, [shower, hungUp] {
                      hungUp->Hide();
                      shower->Play();
                  }};
    // Goes backwards because a beetle is bound to its successor, which must already exist. The
    // third gets the shower, the second starts the third, the first starts the second, and `next`
    // is left holding the start of the first.
    for (auto beetle = std::rbegin(kBeetles); beetle != std::rend(kBeetles); ++beetle) {
        const Ref<DragItemTrigger1Time> drop = AddBeetle(fur, jar, *beetle);
        drop->triggerEvent.Bind(next);
        next = {drop, &DragItemTrigger1Time::Play};
    }
    // Waits until after the loop, which adds the caught beetles to the jar, so that they lie
    // behind the glass.
    jar.Art("Glass", "pet_bath/jar_glass");

    AddProgressBar(canvas);
    shower->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas)));
    StartSoon(next);
}

}  // namespace

void AddPetBathScene(Catalog& catalog) {
    catalog.scenes.push_back({"PetBath", Build});
}

}  // namespace shop::content
