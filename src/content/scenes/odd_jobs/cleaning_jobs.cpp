#include "content/kit/controls.h"
#include "content/kit/draggable.h"
#include "content/kit/emitters.h"
#include "content/kit/game_frame.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "content/scenes/odd_jobs/odd_jobs.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/cleaning/broom.h"
#include "game/minigames/cleaning/cloth.h"
#include "interaction/drag/drag_guides.h"
#include "interaction/effects/particle_manager.h"

namespace shop::content {
namespace {

constexpr float kWipeStrokeTime = 0.45f;

Ref<DragItem> AddTool(Node canvas, std::string_view picture, Vec2 home, float scale,
                      const Refs<SceneObject>& targets) {
    const Node tool = canvas.Child("Rest").At(home).Art("Tool", picture);
    const Ref<DragItem> item = MakeDraggable(tool.Sized(tool->Size() * scale), targets);
    tool.Add<DragItemGuide2>();
    return item;
}

/// For a job with no game: the tool is ready at once, and its last target ends the job.
void EndWithTool(Node canvas, Ref<DragItem> tool) {
    tool->AutoPlay = true;
    tool->finEvent.Bind({tool, [] {
                             ParticleManager::BigSuccess();
                             MyPlaySound::SmallSuccess();
                         }});
    AddProgressBar(canvas);
    tool->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas)));
}

/// The litter hangs from the broom's holder, so that each stroke pushes it towards the dustpan.
Node AddLitter(Node canvas, Vec2 at, Node dustpan, std::string_view left, std::string_view right) {
    const Vec2 holderAt{-140, 115};
    const Node heap = canvas.Child("Litter").At(at).Sized(200, 120);
    const Node holder = heap.Child("Holder").At(holderAt);
    const Node litter = holder.Child("Pieces").At(-holderAt);
    litter.Art("Crumbs", "hall/litter_crumbs").At(0, -34).Scaled(1.7f);
    litter.Art("Left", left).At(-54, 20).Scaled(1.45f);
    litter.Art("Right", right).At(60, 2).Scaled(1.45f);

    const Ref<SaoBaAnim> sweep = heap.Add<SaoBaAnim>();
    sweep->boQi = dustpan;
    sweep->boQiPos = heap.Child("DustpanPlace").At(205, 14);
    sweep->saoBaRotateSlot = holder;
    sweep->saoBaPos = heap.Child("SweptTo").At(holderAt + Vec2{130, 0});
    sweep->saoBaLiZi = AddPuff(holder, Particles::Dust, {30, -140});
    sweep->lajiArray = {litter};
    return heap;
}

/// `extraStrokes` follow the first each time that the spot wipes.
template <class Spot>
Ref<Spot> AddDirtySpot(Node parent, Vec2 at, std::string_view stain, Particles suds, int extraStrokes) {
    const Node node = parent.Child("Spot").At(at).Sized(170, 150);
    const Ref<Spot> spot = node.Add<Spot>();
    spot->display = node.Art("Dirt", stain).Scaled(1.7f);
    spot->slot = node.Child("Slot");
    spot->liZi = AddStream(node, suds);
    spot->liZi->style.area = {170, 130};

    const Ref<UIMovePath> path = spot->slot->template Add<UIMovePath>();
    for (const Vec2& point : {Vec2{-42, 16}, Vec2{0, -26}, Vec2{42, 16}, Vec2{0, 0}})
        path->posArray.push_back(node.Child("Waypoint").At(point));
    path->timeArray.assign(path->posArray.size(), kWipeStrokeTime / 5);
    path->UniformSpeed = false;
    path->loopRound = extraStrokes;
    spot->movePath = path;
    return spot;
}

Node AddMud(Node van, Vec2 at, std::string_view stain) {
    const Ref<MaBuCaAnim2> spot = AddDirtySpot<MaBuCaAnim2>(van, at, stain, Particles::Foam, 0);
    const Node node = spot->Object();
    spot->soundName = "squeak";
    // Small hands rub wide of the mark.
    spot->touchPad = node.Child("Pad").Sized(420, 380).Touchable().Add<MyTouchPad>();
    const Node hint = node.Child("Hint").Sorted(order::kControls);
    const Ref<ShowWhenUnTouch> idle = hint.Add<ShowWhenUnTouch>();
    idle->targetGO = AddCirclingHand(hint);
    idle->isActive = true;
    spot->guideView = MakePopUp(hint);
    spot->finEvent.Bind({node, [node] {
                             ParticleManager::SmallSuccess(node);
                             MyPlaySound::SmallSuccess();
                         }});
    return node;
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
        room.Art("Window", "props/window").At(side * 290, 195).Scaled(0.75f);
        room.Art("Plant", "props/potted_plant").At(side * 150, 75).Scaled(0.6f);
        room.Art("FarBox", "props/box_closed").At(side * 745, 50).Scaled(0.75f);
    }
    room.Art("Box", "props/box_closed").At(-490, 60).Scaled(0.8f);
    room.Art("Clock", "props/wall_clock").At(510, 220).Scaled(0.8f);
    room.Art("TrashCan", "props/trash_can").At(410, 65).Scaled(0.85f);

    const Node dustpan = canvas.Art("Dustpan", "cleaning/dustpan").At(330, -70);
    const Refs<SceneObject> heaps{
        AddLitter(canvas, {-130, -90}, dustpan, "hall/litter_paper", "hall/litter_can"),
        AddLitter(canvas, {-410, -200}, dustpan, "hall/litter_peel", "hall/litter_paper"),
        AddLitter(canvas, {110, -210}, dustpan, "hall/litter_can", "hall/litter_peel")};
    EndWithTool(canvas, AddTool(canvas, "props/broom", {530, -120}, 1.15f, heaps));
}

void BuildWindowWipingScene() {
    const Node canvas = Node::RootCanvas();
    const Node room = AddRoom(
        canvas,
        {.wall = Wall::Dots, .wallColor = paint::kPeach, .wainscotHeight = 90, .trim = Trim::Bunting});
    room.Art("Plant", "props/potted_plant").At(-520, -165).Scaled(0.9f);
    room.Art("Sign", "cleaning/wet_sign").At(-290, -195);
    room.Art("Spray", "props/spray_bottle").At(530, -205).Scaled(0.8f);
    room.Art("Bucket", "cleaning/bucket").At(390, -200);
    room.Art("FarBox", "props/box_closed").At(740, -150);
    room.Art("FarClock", "props/wall_clock").At(-720, 130);

    Refs<SceneObject> spots;
    for (const auto& [x, stain] :
         {std::pair{-385.0f, "props/stain_5"}, {0.0f, "props/stain_3"}, {385.0f, "props/stain_1"}}) {
        canvas.Art("Window", "props/window").At(x, 85).Scaled(1.4f);
        spots.push_back(AddDirtySpot<MaBuCaAnim>(canvas, {x, 85}, stain, Particles::Bubbles, 5)->Object());
    }
    room.Art("Box", "props/box_closed").At(60, -205).Scaled(0.8f);
    EndWithTool(canvas, AddTool(canvas, "props/cloth", {60, -140}, 1.15f, spots));
}

void BuildVanWashScene() {
    const Node canvas = Node::RootCanvas();
    const Node room = AddRoom(canvas, {.wall = Wall::Bricks,
                                       .wallColor = paint::kIce,
                                       .wainscotColor = paint::kLemon,
                                       .floor = Floor::Tiles,
                                       .floorColor = paint::kStone,
                                       .floorLine = -130,
                                       .trim = Trim::Bunting});
    room.Art("Window", "props/window").At(470, 170).Scaled(0.8f);
    room.Art("FarBox", "props/box_closed").At(-735, -120).Scaled(0.85f);
    room.Art("FarSign", "cleaning/wet_sign").At(730, -150);
    room.Art("Puddle", "props/puddle").At(380, -290);
    room.Art("Box", "props/box_closed").At(520, -150).Scaled(0.85f);
    room.Art("Bucket", "cleaning/bucket").At(370, -215).Scaled(0.9f);

    const Node van = canvas.Art("Van", "cleaning/van").At(-130, -35);
    const Refs<SceneObject> mud{AddMud(van, {-285, 125}, "props/stain_1"),
                                AddMud(van, {0, -15}, "props/stain_2"),
                                AddMud(van, {255, -50}, "props/stain_1")};
    const Ref<MaBuGame> game = van.Add<MaBuGame>();
    game->maBu = AddTool(canvas, "props/sponge", {520, -70}, 1.1f, mud);
    AddProgressBar(canvas);
    game->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas)));
    StartSoon({game, &MaBuGame::Play});
}

}  // namespace shop::content
