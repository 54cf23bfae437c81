#pragma once

#include "platform/core/event.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace shop {

/// Raises `trigger` as soon as its object is pressed.
class PointerDown : public Extends<PointerDown>, public PressHandler {
public:
    Event<> trigger;

    void OnPress(const PointerEvent& event) override;
};

/// Raises `trigger` when the finger comes onto its object.
class PointerEnter : public Extends<PointerEnter>, public HoverHandler {
public:
    Event<> trigger;

    void OnEnter(const PointerEvent& event) override;
};

/// What a tap on `object` raises: its button's click, or else its `PointerDown`, which is added if need be.
Event<>& TapEventOf(Ref<SceneObject> object);
/// Adds `listener` to the object's button and to its `PointerDown`, whichever it has.
void ListenToClickAndPress(Ref<SceneObject> object, const Callback& listener);

}  // namespace shop
