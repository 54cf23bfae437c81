/*
 * Builds three cleaning jobs on one pattern: lay out a place, add dirty targets, then give the
 * player a draggable tool that works on them. Sweeping and window wiping pass their tool to
 * EndWithTool, which ends the job from the tool's own finEvent. The van wash leaves its sponge to
 * a MaBuGame and ends on that game's finEvent instead. AddDirtySpot makes the stains for both the
 * windows and the van; the litter heaps have a layout of their own.
 */
#include "content/kit/controls.h"
#include "content/kit/customer_figure.h"
#include "content/kit/draggable.h"
#include "content/kit/emitters.h"
#include "content/kit/game_frame.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "content/kit/rub_task.h"
#include "content/scenes/odd_jobs/odd_jobs.h"
#include "content/scenes/title/shop_front.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/cheer.h"
#include "game/minigames/cleaning/broom.h"
#include "game/minigames/cleaning/cloth.h"
#include "interaction/drag/drag_guides.h"
#include "interaction/effects/particle_manager.h"

namespace shop::content {
namespace {

// One stroke of the wipe, shared out over the legs of the path in AddDirtySpot.
constexpr float kWipeStrokeTime = 0.45f;

Ref<DragItem> AddTool(Node canvas, std::string_view picture, Vec2 home, float scale,
                      const Refs<SceneObject>& targets) {
    // The home position belongs to the "Rest" parent, so the tool's own resting place is its local
    // zero. The scale goes into its size, and its local scale is left alone.
    const Node tool = canvas.Child("Rest").At(home).Art("Tool", picture);
    const Ref<DragItem> item = MakeDraggable(tool.Sized(tool->Size() * scale), targets);
    tool.Add<DragItemLineGuide>();
    return item;
}

/// For a job with no game: the tool is ready at once, and its last target ends the job.
void EndWithTool(Node canvas, Ref<DragItem> tool) {
    // The van's sponge doesn't get this setting, because there a game decides when the tool may
    // work.
    tool->AutoPlay = true;
    tool->finEvent.Bind({tool, [] { Cheer(); }});
    AddProgressBar(canvas);
    tool->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas)));
}

/// The litter hangs from the broom's holder, so that each stroke pushes it towards the dustpan.
Node AddLitter(Node canvas, Vec2 at, Node dustpan, std::string_view left, std::string_view right) {
    // The holder is the point that the litter swings round, up and to the left of the heap. The
    // pieces are shifted back by the same amount, (-140, 115) + (140, -115) = (0, 0), so they
    // still lie in the middle of the heap.
    const Vec2 holderAt{-140, 115};
    const Node heap = canvas.Child("Litter").At(at).Sized(200, 120);
    const Node holder = heap.Child("Holder").At(holderAt);
    const Node litter = holder.Child("Pieces").At(-holderAt);
    litter.Art("Crumbs", "hall/litter_crumbs").At(0, -34).Scaled(1.7f);
    litter.Art("Left", left).At(-58, 24).Scaled(1.7f);
    litter.Art("Right", right).At(64, 2).Scaled(1.7f);

    const Ref<SaoBaAnim> sweep = heap.Add<SaoBaAnim>();
    sweep->boQi = dustpan;
    // All the heaps share one dustpan, and each names its own place for it. For the heap at (-130,
    // -110) that is (75, -96) on the canvas.
    sweep->boQiPos = heap.Child("DustpanPlace").At(205, 14);
    sweep->saoBaRotateSlot = holder;
    // Only 130 to the right of the holder's start, at the same height, so the pieces travel level
    // with the ground.
    sweep->saoBaPos = heap.Child("SweptTo").At(holderAt + Vec2{130, 0});
    // The dust hangs from the holder too and moves along with the litter.
    sweep->saoBaLiZi = AddPuff(holder, Particles::Dust, {30, -140});
    sweep->lajiArray = {litter};
    return heap;
}

/// `extraStrokes` follow the first each time that the spot wipes.
template <class Spot>
Ref<Spot> AddDirtySpot(Node parent, Vec2 at, std::string_view stain, Particles suds, int extraStrokes) {
    // Spot can be any component with display, slot, liZi and movePath. What is to be wiped off
    // goes under display, so callers add further dirt there and it goes together with the stain.
    // The suds come after the dirt and so are drawn over it.
    const Node node = parent.Child("Spot").At(at).Sized(170, 150);
    const Ref<Spot> spot = node.Add<Spot>();
    spot->display = node.Child("Dirt");
    Node(spot->display).Art("Stain", stain).Scaled(1.7f);
    spot->slot = node.Child("Slot");
    spot->liZi = AddStream(node, suds);
    spot->liZi->style.area = {170, 130};

    // The word template is needed because the type of spot depends on the template parameter;
    // without it the compiler would read the angle bracket as a comparison.
    const Ref<UIMovePath> path = spot->slot->template Add<UIMovePath>();
    for (const Vec2& point : {Vec2{-42, 16}, Vec2{0, -26}, Vec2{42, 16}, Vec2{0, 0}})
        path->posArray.push_back(node.Child("Waypoint").At(point));
    // One time for each waypoint, so the waypoints must be in place first. Each of the four legs
    // takes 0.45 / 5 = 0.09 s, or 0.36 s for a stroke; a window with five extra strokes takes
    // about 2.16 s.
    path->timeArray.assign(path->posArray.size(), kWipeStrokeTime / 5);
    path->UniformSpeed = false;
    path->loopRound = extraStrokes;
    spot->movePath = path;
    return spot;
}

// Unlike a window, a patch of mud has its own touch pad, a hint for an idle player and its own
// small success. It wipes with a single stroke, as it asks for no extra ones.
Node AddMud(Node van, Vec2 at, std::string_view stain) {
    const Ref<MaBuCaAnim2> spot = AddDirtySpot<MaBuCaAnim2>(van, at, stain, Particles::Foam, 0);
    const Node node = spot->Object();
    // The pad below measures 420 by 380 against 170 by 150 for the spot itself.
    spot->soundName = "squeak";
    // Small hands rub wide of the mark.
    spot->touchPad = node.Child("Pad").Sized(420, 380).Touchable().Add<MyTouchPad>();
    const Node hint = node.Child("Hint").Sorted(order::kControls);
    const Ref<ShowWhenUnTouch> idle = hint.Add<ShowWhenUnTouch>();
    idle->targetGO = AddCirclingHand(hint);
    idle->isActive = true;
    spot->guideView = MakePopUp(hint);
    const Node left = AddDirtLeft(spot->display);
    // Runs when this one patch is done, not the whole job: what AddDirtLeft made is switched off,
    // then the success is seen and heard at the patch.
    spot->finEvent.Bind({node, [node, left] {
                             left->SetActive(false);
                             ParticleManager::SmallSuccess(node);
                             MyPlaySound::SmallSuccess();
                         }});
    return node;
}

/// A customer looks out through the grime, which goes with the stain. Returns the spot to wipe.
Node AddShopWindow(Node canvas, float x, const std::string& animal, std::string_view stain) {
    // The order of the children is the order of depth: the inside of the shop, the animal, the
    // dirt and suds, and the frame over them all.
    const Node window = canvas.Child("Window").At(x, 92);
    window.Art("Inside", "cleaning/shop_inside");
    AddAnimal(window, animal, "empty").At(0, -42).Scaled(1.15f);
    const Ref<MaBuCaAnim> spot = AddDirtySpot<MaBuCaAnim>(window, {0, -30}, stain, Particles::Bubbles, 5);
    Node(spot->display->Find("Stain")).At(-72, -52).Scaled(0.95f);  // Clear of the face.
    Node(spot->display).Art("Splash", stain).At(98, 122).Scaled(0.65f).Turned(120);
    // Added last but moved to the back, so that the stain and the splash stay visible on top of
    // the grime.
    Node(spot->display).Art("Grime", "cleaning/grime").At(0, 30)->SetAsFirstSibling();
    window.Art("Frame", "cleaning/shop_window").At(0, -32);
    return spot->Object();
}

}  // namespace

void BuildSweepingScene() {
    const Node canvas = Node::RootCanvas();
    const Node room = AddRoom(canvas, {.wallColor = paint::kLemon,
                                       .wainscotHeight = 90,
                                       .floor = Floor::Tiles,
                                       .floorColor = paint::kIce,
                                       .floorLine = 30,
                                       .trim = Trim::Bunting});
    room.Art("Door", "hall/doorway").At(0, 158);
    room.Art("Mat", "hall/mat").At(0, -2);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float x : {400.0f, 880.0f}) room.Art("Shelves", "loading/shelves").At(side * x, 130);
        room.Art("Plant", "props/potted_plant").At(side * 135, 70).Scaled(0.55f);
    }
    AddAnimal(room, "rabbit", "basket").At(0, 96).Scaled(0.66f);
    room.Art("Sign", "cleaning/wet_sign").At(-540, -10).Scaled(0.85f);
    room.Art("FarBox", "props/box_closed").At(745, 10).Scaled(0.75f);
    room.Art("TrashCan", "props/trash_can").At(450, 45).Scaled(0.85f);

    // The dustpan has to exist before the heaps, as each of them keeps a reference to it. The
    // broom is added after the heaps and so passes over them.
    const Node dustpan = canvas.Art("Dustpan", "cleaning/dustpan").At(310, -85);
    const Refs<SceneObject> heaps{
        AddLitter(canvas, {-130, -110}, dustpan, "hall/litter_paper", "hall/litter_can"),
        AddLitter(canvas, {-410, -200}, dustpan, "hall/litter_peel", "hall/litter_paper"),
        AddLitter(canvas, {110, -210}, dustpan, "hall/litter_can", "hall/litter_peel")};
    EndWithTool(canvas, AddTool(canvas, "props/broom", {530, -150}, 1.15f, heaps));
}

void BuildWindowWipingScene() {
    const Node canvas = Node::RootCanvas();
    const Node street = AddRoom(canvas, {.wall = Wall::Bricks,
                                         .wallColor = paint::kPeach,
                                         .wainscotHeight = 0,
                                         .floor = Floor::Tiles,
                                         .floorColor = paint::kStone,
                                         .floorLine = -200,
                                         .trim = Trim::Awning});
    for (const float x : {-740.0f, 740.0f}) street.Art("Tree", "title/tree").At(x, -100).Scaled(0.9f);
    street.Art("Sign", "cleaning/wet_sign").At(-440, -235);
    street.Art("Puddle", "props/puddle").At(330, -305);
    street.Art("Bucket", "cleaning/bucket").At(370, -235);
    street.Art("Spray", "props/spray_bottle").At(510, -245).Scaled(0.8f);
    street.Art("Stool", "pet_bath/stool").At(0, -292).Scaled(0.8f);

    const Refs<SceneObject> spots{AddShopWindow(canvas, -375, "bear", "props/stain_5"),
                                  AddShopWindow(canvas, 0, "rabbit", "props/stain_2"),
                                  AddShopWindow(canvas, 375, "cat", "props/stain_1")};
    // The cloth rests above the stool, which stands at the same x, so if either is moved the other
    // must follow.
    EndWithTool(canvas, AddTool(canvas, "props/cloth", {0, -205}, 1.15f, spots));
}

void BuildVanWashScene() {
    const Node canvas = Node::RootCanvas();
    AddStreet(canvas);
    canvas.Art("FarSign", "cleaning/wet_sign").At(-700, -200);
    canvas.Art("Puddle", "props/puddle").At(330, -272).Scaled(0.8f);
    canvas.Art("Bucket", "cleaning/bucket").At(360, -225).Scaled(0.8f);
    canvas.Art("Stool", "pet_bath/stool").At(515, -225).Scaled(0.8f);

    const Node van = canvas.Art("Van", "cleaning/van").At(-130, -35);
    // The cab is a window of 130 by 96 whose Clip cuts off whatever part of the panda reaches past
    // it.
    const Node cab = van.Child("Cab").At(228, 70).Sized(130, 96);
    cab.Add<Clip>();
    AddAnimal(cab, "panda", "wait").At(-4, -26).Scaled(0.56f);
    const Refs<SceneObject> mud{AddMud(van, {-285, 125}, "props/stain_1"),
                                AddMud(van, {0, -15}, "props/stain_2"),
                                AddMud(van, {255, -62}, "props/stain_1")};
    // The sponge and the finish are both set before StartSoon asks for Play, so the game finds
    // them in place when it starts.
    const Ref<MaBuGame> game = van.Add<MaBuGame>();
    game->maBu = AddTool(canvas, "props/sponge", {515, -140}, 1.1f, mud);
    AddProgressBar(canvas);
    game->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas)));
    StartSoon({game, &MaBuGame::Play});
}

}  // namespace shop::content
