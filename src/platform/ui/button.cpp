/*
 * Shrinks the face on a press, keeps its rest scale meanwhile, and brings it back on release or
 * disabling; taps raise onClick only while the button responds.
 */
#include "platform/ui/button.h"

#include "platform/scene/scene_object.h"
#include "platform/time/tweens.h"

namespace shop {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kRiseTime = 0.15f;

}  // namespace

void Button::OnPress(const PointerEvent&) {
    if (!face || !Responds()) return;
    // Finishes a rise still under way. Otherwise a quick second press would take a half-risen
    // scale, say 0.95, for the rest scale, and the face would stay smaller.
    Tween::StopAll(face, StopAt::End);
    restScale_ = face->LocalScale();
    face->SetLocalScale(*restScale_ * kPressedScale);
}

void Button::OnRelease(const PointerEvent&) {
    // At the finger's pace, even while the game runs slowed.
    if (face && restScale_) Tweens::Scale(face, *restScale_, kRiseTime).InRealTime();
    restScale_.reset();
}

void Button::OnClick(const PointerEvent&) {
    if (Responds()) onClick.Raise();
}

void Button::OnDisable() {
    // Set at once, without a tween.
    if (face && restScale_) face->SetLocalScale(*restScale_);
    restScale_.reset();
}

bool Button::Responds() const {
    return interactable && Pointer::IsInteractable(Object());
}

}  // namespace shop
