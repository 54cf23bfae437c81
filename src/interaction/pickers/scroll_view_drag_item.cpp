/*
 * Keeps a pulled-out copy under the pointer until it is let go, then leaves it there. `SetActive`
 * begins the drag, and `OnFrame` follows the pointer until the first frame in which it is no
 * longer held, when it calls `DragEnd`. Started copies share one list, which `ClearGroup` uses.
 */
#include "interaction/pickers/scroll_view_drag_item.h"

#include "interaction/move_to_pointer.h"

namespace shop {
namespace {

struct StartedItems {
    Refs<ScrollViewDragItem> all;
};

}  // namespace

Refs<ScrollViewDragItem>& ScrollViewDragItem::ActiveScrollViewDragItems() {
    return RunState<StartedItems>().all;
}

void ScrollViewDragItem::OnStart() {
    SignMessages();
    ActiveScrollViewDragItems().push_back(this);
}

void ScrollViewDragItem::OnFrame() {
    if (!isActive) return;
    if (Input::PointerHeld()) {
        MoveToPointer(Object());
    } else {
        DragEnd();
    }
}

void ScrollViewDragItem::SetActive() {
    // A new copy is set going before it has started.
    SignMessages();
    isActive = true;
    dragStartMsg.SendMessage();
}

void ScrollViewDragItem::DragEnd() {
    // Cleared first, so that `OnFrame` ends the drag only once.
    isActive = false;
    dragEndMsg.SendMessage();
}

void ScrollViewDragItem::InTrigger(Vec3, Ref<SceneObject> hitter) {
    Log::Info("todo: changeItem");
    if (const auto area = hitter->Get<TriggerActivation>()) area->Activation(Object());
}

}  // namespace shop
