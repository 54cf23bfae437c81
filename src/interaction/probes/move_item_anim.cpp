/*
 * Picks a picture from the direction of travel. `lastPos` advances only when a step exceeds
 * `kLeastMove`, so slow movement adds up over frames until it counts.
 */
#include "interaction/probes/move_item_anim.h"

namespace shop {
namespace {

constexpr float kLeastMove = 10 * Screen::kWorldPerCanvasUnit;

}  // namespace

void MoveItemAnim::OnFrame() {
    const Vec3 move = Object()->Position() - lastPos;
    if (glm::length(move) <= kLeastMove) return;
    // The larger axis wins and a tie goes to the vertical: a move of (3, 3) faces up.
    if (std::abs(move.x) > std::abs(move.y)) {
        move.x > 0 ? MoveRight() : MoveLeft();
    } else {
        move.y > 0 ? MoveUp() : MoveDown();
    }
    lastPos = Object()->Position();
}

void MoveItemAnim::Face(Direction direction, Ref<SceneObject> picture) {
    if (direction == lastDirection) return;
    AllHide();
    picture->SetActive(true);
    lastDirection = direction;
}

void MoveItemAnim::AllHide() {
    for (const auto& picture : {up, down, left, right}) picture->SetActive(false);
}

}  // namespace shop
