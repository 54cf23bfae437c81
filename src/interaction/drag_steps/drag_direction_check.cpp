#include "interaction/drag_steps/drag_direction_check.h"

#include "platform/ui/scroll_view.h"

namespace shop {
namespace {

// Pixels from the press.
constexpr float kLeastMovement = 5;
constexpr float kMostMovement = 100;
/// When only one direction has listeners, it must beat the other by this factor.
constexpr float kDominance = 3;

}  // namespace

void DragDirectionCheckBtn::AddHorizontalListener(Callback action) {
    HorizontalEvent.Add(std::move(action));
    ++HorizontalEventCount;
}

void DragDirectionCheckBtn::AddVerticalListener(Callback action) {
    VerticalEvent.Add(std::move(action));
    ++VerticalEventCount;
}

void DragDirectionCheckBtn::RemoveHorizontalListener(const Callback& action) {
    HorizontalEvent.Remove(action);
    --HorizontalEventCount;
}

void DragDirectionCheckBtn::RemoveVerticalListener(const Callback& action) {
    VerticalEvent.Remove(action);
    --VerticalEventCount;
}

void DragDirectionCheckBtn::ScrollRectVerticalEnable(bool value) {
    if (checkVertical && scrollRect) scrollRect->vertical = value;
}

void DragDirectionCheckBtn::ScrollRectHorizontalEnable(bool value) {
    if (checkHorizontal && scrollRect) scrollRect->horizontal = value;
}

void DragDirectionCheckBtn::OnPress(const PointerEvent& event) {
    mouseMoveCheck = true;
    mouseStartPos = {event.position, 0};
    isPointerDown = true;
}

void DragDirectionCheckBtn::OnStart() {
    scrollRect = Object()->GetInParents<ScrollView>();
    if (!scrollRect) return;
    checkVertical = scrollRect->vertical;
    checkHorizontal = scrollRect->horizontal;
}

void DragDirectionCheckBtn::OnFrame() {
    if (!Input::PointerHeld()) EndPress();
    if (mouseMoveCheck) Classify(glm::abs(Input::PointerPosition() - Vec2{mouseStartPos}));
}

void DragDirectionCheckBtn::EndPress() {
    if (!std::exchange(isPointerDown, false)) return;
    // Otherwise the next press, wherever it lands, would be measured from this one.
    CheckEnd();
    ScrollRectVerticalEnable(true);
    ScrollRectHorizontalEnable(true);
}

void DragDirectionCheckBtn::Classify(Vec2 movement) {
    if (movement.x < kLeastMovement && movement.y < kLeastMovement) return;
    if (glm::length(movement) > kMostMovement) return;
    CheckEnd();

    Vec2 weighted = movement;
    if (HorizontalEventCount > 0 && VerticalEventCount == 0) weighted.y *= kDominance;
    if (VerticalEventCount > 0 && HorizontalEventCount == 0) weighted.x *= kDominance;
    // The pause comes first, so that a listener that puts this item away also ends it.
    if (weighted.x > weighted.y) {
        Log::Info("左右");
        ScrollRectVerticalEnable(false);
        HorizontalEvent.Raise();
    } else if (movement.x < movement.y) {
        Log::Info("上下");
        ScrollRectHorizontalEnable(false);
        VerticalEvent.Raise();
    }
}

}  // namespace shop
