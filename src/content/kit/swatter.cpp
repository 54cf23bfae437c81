/*
 * Builds both sides of a swatting game: the panel with its draggable swatter, and the spot on a
 * creature that carries the stars and the slot for a hit.
 */
#include "content/kit/swatter.h"

#include "content/kit/draggable.h"
#include "content/kit/panels.h"
#include "interaction/drag/drag_guides.h"

namespace shop::content {
namespace {

constexpr float kHitRadius = 95;

}  // namespace

void AddSwatter(Node root, Ref<SwattingGame> game, Vec2 home) {
    MakePopUp(root, DisplayAnimType::Fade);
    // An empty node 56 units below the middle of the top edge; it only marks where the effect
    // ends.
    game->markEffectEndPos = root.Child("StarGoal").Pinned(edge::kTop, 0, -56);
    root.Art("Glow", "ui/glow").At(home).Tinted(palette::kCream);
    game->dragItem = Draggable(root, "Swatter", "props/fly_swatter", home);
    game->dragItem->Trigger()->distance = kHitRadius;
    // The head goes under the finger.
    const Node swatter = Node(game->dragItem->Object()).Pivot(0.5f, 0.78f);
    // The swatter gets a pop-up of its own, besides the fade that its panel has.
    MakePopUp(swatter);
    swatter.Add<DragItemLineGuide>();
}

Node AddSwatTarget(Node body) {
    const Node target = body.Child("Target");
    const Ref<GhostChuiZiAnim> swing = target.Add<GhostChuiZiAnim>();
    swing->xingXingGO = target.Art("Stars", "effects/star_gold").At(0, 60);
    swing->slot = target.Child("Slot");
    return target;
}

}  // namespace shop::content
