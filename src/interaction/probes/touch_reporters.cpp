/*
 * Watches the pointer frame by frame for three components. The pad ticks only when both its time
 * and distance limits are passed since the last tick, the area reports each change during a press,
 * and the hint follows whether the pointer is held.
 */
#include "interaction/probes/touch_reporters.h"

namespace shop {

void MyTouchPad::OnFrame() {
    if (!isPlaying || !startCheck || Time::Now() - lastCheckTime <= checkTimeInterval) return;
    const Vec3 pointer{Input::PointerPosition(), 0};
    if (glm::distance(pointer, lastTouchPos) <= checkDistanceInterval) return;
    touchEvent.Raise();
    lastTouchPos = pointer;
    lastCheckTime = Time::Now();
}

void TouchAreaBase::OnPress(const PointerEvent& event) {
    isStartTouch = true;
    // Starting from the press keeps the first report from being a jump from an earlier touch.
    lastTouchPosition = {event.position, 0};
}

void TouchAreaBase::OnFrame() {
    const Vec3 pointer{Input::PointerPosition(), 0};
    if (!isStartTouch || pointer == lastTouchPosition) return;
    OnTouch.Raise(pointer - lastTouchPosition);
    lastTouchPosition = pointer;
}

void ShowWhenUnTouch::Stop() {
    isActive = false;
    targetGO->SetActive(false);
}

void ShowWhenUnTouch::OnFrame() {
    if (isActive) targetGO->SetActive(!Input::PointerHeld());
}

}  // namespace shop
