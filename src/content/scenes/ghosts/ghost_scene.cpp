/*
 * Builds a night attic and the ghost game played in it. The attic comes first, because the ghosts
 * need the pet as the goal of their path. AddGame then lays out the lanes, two kinds of ghost as
 * templates and the swatter, and sends the game "Play" shortly after the start. When the game
 * fires finEvent, the hand and the guide are released and the frame's victory view is called.
 */
#include "content/scenes/ghosts/ghost_scene.h"

#include "content/kit/controls.h"
#include "content/kit/game_frame.h"
#include "content/kit/room.h"
#include "content/kit/swatter.h"
#include "foundation/scene_helpers.h"
#include "game/minigames/ghosts/ghost_game.h"
#include "interaction/hints/guide.h"
#include "ui/animation/looping_anims.h"

namespace shop::content {
namespace {

/// Later than the lesson, which needs the first ghost to be there still.
constexpr float kSwoopDelay = 7;
// Tints the pale furniture so that it fits the night colours of the room.
constexpr Color kMoonlit = Color::Hex(0xd8d0f5);

/// Returns the pet.
Node AddAttic(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Stars,
                                       .wallColor = Color::Hex(0x9d92d6),
                                       .wainscotColor = Color::Hex(0x8579c2),
                                       .floorColor = Color::Hex(0xcfae95),
                                       .trim = Trim::Beam});
    room.Art("Moonbeam", "ghosts/moonbeam").At(-40, -155);
    room.Art("Window", "ghosts/night_window").At(-40, 140);
    room.Art("Toys", "props/toy_shelf").At(-420, 150).Tinted(kMoonlit);
    room.Art("Clock", "props/wall_clock").At(270, 160).Tinted(kMoonlit);
    room.Art("Cobweb", "props/cobweb").Pinned(edge::kTopRight, -100, -100).Scaled(1.35f).Mirrored();
    room.Art("Box", "props/box_closed").At(-500, -150);
    room.Art("TopBox", "props/box_closed").At(-510, -30).Scaled(0.7f);
    room.Art("Sack", "warehouse/sack").At(260, -190);
    room.Art("Broom", "props/broom").At(-690, -80).Turned(-8);
    room.Art("Horse", "props/rocking_horse").At(-305, -125).Tinted(kMoonlit);
    room.Art("FarBox", "props/box_closed").At(750, -150);
    // Added last, so the pet is in front of the furniture around it.
    return room.Art("Pet", "ghosts/pet").At(-40, -200).Scaled(1.2f);
}

// Movement is split over nested nodes: the path moves the body, and the bobbing moves the node
// inside it. On a single node the two would overwrite each other's position. The pet must already
// have its "Above" child.
Node AddGhost(Node parent, std::string name, Node pet) {
    const Node root = parent.Child(std::move(name));
    const Ref<GhostItemCtrl> ghost = root.Add<GhostItemCtrl>();
    const Node body = root.Child("moveItem");
    const Node floating = body.Child("Floating");
    const Ref<UIMoveAnim> bobbing = floating.Add<UIMoveAnim>();
    bobbing->AutoStart = false;
    bobbing->timeMin = 0.8f;
    bobbing->timeMax = 1.2f;
    const Node display = floating.Child("Display");
    const Node looks = display.Child("Looks");
    // The three looks lie on the same spot under one parent, which is handed over as before.
    for (const char* look : {"ghosts/white", "ghosts/pink", "ghosts/mint"}) looks.Art("Look", look);
    // On the floating node, so the target follows both the path and the bobbing.
    AddSwatTarget(floating);

    ghost->moveItem = body;
    ghost->display = display;
    ghost->before = looks;
    ghost->movePath = body.Add<UIMovePath>();
    // One point and one time: the path leads from wherever the ghost is to just above the pet in
    // 1.5. The two arrays go together, so another point needs another time.
    ghost->movePath->posArray = {pet->Find("Above")};
    ghost->movePath->timeArray = {1.5f};
    ghost->movePath->UniformSpeed = false;
    return root;
}

Ref<GhostGame> AddGame(Node canvas, Node pet) {
    const Node root = canvas.Layer("GhostGame");
    const Ref<GhostGame> game = root.Add<GhostGame>();
    // Each height makes one lane, from 100 outside the left edge to 100 outside the right. The
    // start and end of a lane share an index, so both lists must grow together.
    for (const float y : {40.0f, 130.0f, 210.0f}) {
        game->startPosArray.push_back(root.Child("Start").Pinned(edge::kLeft, -100, y));
        game->endPosArray.push_back(root.Child("End").Pinned(edge::kRight, 100, y));
    }
    game->ghostParent = root.Child("Ghosts");
    // Inactive, so the templates under it are neither seen nor running themselves.
    const Node kinds = root.Child("Kinds").Inactive();
    game->ghostPrefabsTran = kinds;
    // Must come before the ghosts, which look it up by name. The pet's scale of 1.2 makes the 130
    // come to 156 in the room.
    pet.Child("Above").At(0, 130);
    AddGhost(kinds, "ShyGhost", pet);
    // Only this kind is sent "Attack"; the shy one is built the same way but gets no such message.
    SendAtStart(AddGhost(kinds, "CheekyGhost", pet), "Attack", kSwoopDelay);

    AddSwatter(root, game, {490, -70});
    game->dragItem->backHomeTime = 0;
    // The last ghost may have flown off by itself, with the hand still on the swatter.
    game->finEvent.Bind({game, [game] {
                             game->dragItem->PlayNext();
                             Guide::Instance()->End();
                         }});
    SendAtStart(root, "Play", 0.3f);
    return game;
}

void BuildGhostScene() {
    const Node canvas = Node::RootCanvas();
    // The attic is an argument and so is finished before AddGame starts, which puts the room
    // behind the game. The progress bar and the frame come later and lie in front.
    const Ref<GhostGame> game = AddGame(canvas, AddAttic(canvas));
    AddProgressBar(canvas);
    game->finEvent.Bind({AddSideGameFrame(canvas), &VictoryView::Victory});
}

}  // namespace

void AddGhostScene(Catalog& catalog) {
    catalog.scenes.push_back({"Ghosts", BuildGhostScene});
}

}  // namespace shop::content
