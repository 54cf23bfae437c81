/*
 * Takes a target to a given scale and position, by tweens or at once.
 */
#include "ui/scale_controller.h"

namespace shop {

void ScaleController::GlideTo(Vec3 scale, Vec2 position) {
    // Where both states agree there is nothing to animate.
    if (zoomScale != normalScale) Tweens::Scale(Target(), scale, durationTime);
    if (zoomPos != normalPos) Tweens::AnchoredMove(Target(), position, durationTime);
}

void ScaleController::JumpTo(Vec3 scale, Vec2 position) {
    Target()->SetLocalScale(scale);
    Target()->SetAnchoredPosition(position);
}

}  // namespace shop
