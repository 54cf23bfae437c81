/*
 * Turns one touch into press, hover, drag and click calls on scene objects. Begin picks the
 * objects to press and to drag, Continue moves the hover and the drag along, and End settles
 * whether it was a click. They share one event and run in that order.
 */
#include "platform/input/gesture.h"

#include "platform/scene/handlers.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

bool Holds(const Refs<SceneObject>& objects, Ref<SceneObject> object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

void Gesture::Begin(Vec2 pixel) {
    event_ = {.position = pixel, .pressPosition = pixel};
    const Ref<SceneObject> touched = Pointer::TopmostAt(pixel);
    HoverOver(touched);
    pressed_ = Pointer::PressTargetFor(touched);
    TellHandlers(pressed_, &PressHandler::OnPress, event_);

    dragging_ = false;
    // The nearest ancestor that handles drags, so a drag can belong to another object than the
    // press.
    dragged_ = touched;
    while (dragged_ && !HasHandler<DragHandler>(*dragged_)) dragged_ = dragged_->Parent();
}

void Gesture::Continue(Vec2 pixel) {
    // Taken before the old position is overwritten.
    event_.delta = pixel - event_.position;
    event_.position = pixel;
    HoverOver(Pointer::TopmostAt(pixel));
    if (dragged_ && event_.delta != Vec2{0}) Drag();
}

void Gesture::End(bool mayClick) {
    // A drag of the pressed object itself still allows a click; a drag of another, such as its
    // parent, rules it out.
    const bool takenOver = dragging_ && dragged_ != pressed_;
    const bool clicked =
        mayClick && !takenOver && !hovered_.empty() && Pointer::PressTargetFor(hovered_.front()) == pressed_;
    TellHandlers(pressed_, &PressHandler::OnRelease, event_);
    if (clicked) TellHandlers(pressed_, &ClickHandler::OnClick, event_);
    if (dragging_) TellHandlers(dragged_, &DragHandler::OnEndDrag, event_);
    HoverOver(nullptr);
}

void Gesture::HoverOver(Ref<SceneObject> object) {
    Refs<SceneObject> now;
    for (; object; object = object->Parent()) now.push_back(object);
    // Replaced before any handler runs. Objects in both lists hear nothing.
    const Refs<SceneObject> before = std::exchange(hovered_, now);
    for (const Ref<SceneObject>& left : before) {
        if (!Holds(now, left)) TellHandlers(left, &HoverHandler::OnExit, event_);
    }
    for (const Ref<SceneObject>& entered : now) {
        if (!Holds(before, entered)) TellHandlers(entered, &HoverHandler::OnEnter, event_);
    }
}

void Gesture::Drag() {
    if (!dragging_) {
        const float moved = glm::distance(event_.position, event_.pressPosition);
        // Nearer than this to where it began, the touch may still be a tap. Once dragging, even
        // small moves count.
        if (moved < Pointer::kTapWobble * Screen::PixelsPerCanvasUnit()) return;
        dragging_ = true;
        TellHandlers(dragged_, &DragHandler::OnBeginDrag, event_);
    }
    TellHandlers(dragged_, &DragHandler::OnDrag, event_);
}

}  // namespace shop
