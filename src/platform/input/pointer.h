#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace shop {

class SceneObject;

/// Positions are pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
    Vec2 pressPosition{0};
};

// A component takes pointer events by also deriving from these. Only running components get them.

/// A press goes to the nearest object, from the touched graphic upwards, with a press or click handler.
/// The release goes to that same object, wherever the pointer is by then.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}
};

/// Pressed and released on the same object, with no drag handler of another object taking over between.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnClick(const PointerEvent&) = 0;
};

/// Told when the held pointer comes onto, or leaves, its object or anything below it. A press enters first
/// and a release exits last.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnEnter(const PointerEvent&) {}
    virtual void OnExit(const PointerEvent&) {}
};

/// The nearest one at or above the pressed graphic takes over once the pointer has moved a little.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

namespace Pointer {

/// Canvas units. A small finger wobbles this much in what is meant as a tap.
inline constexpr float kTapWobble = 10;

/// The object of the topmost graphic that catches a touch at this pixel.
Ref<SceneObject> TopmostAt(Vec2 pixel);
/// The object to which a press at this pixel would go.
Ref<SceneObject> PressTargetAt(Vec2 pixel);
/// The object to which a press on `touched` would go.
Ref<SceneObject> PressTargetFor(Ref<SceneObject> touched);
/// Whether a running component on the object handles presses, clicks or drags.
bool HandlesPresses(Ref<SceneObject> object);
/// False when an alpha group at or above the object has put its controls out of action.
bool IsInteractable(Ref<SceneObject> object);

}  // namespace Pointer
}  // namespace shop
