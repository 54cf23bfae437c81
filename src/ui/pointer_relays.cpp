/*
 * Turns presses and hovers on scene objects into events, and finds the event that a tap on an
 * object raises.
 */
#include "ui/pointer_relays.h"

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"

namespace shop {

void PointerDown::OnPress(const PointerEvent&) {
    Log::Info("Pointer down " + Object()->name);
    trigger.Raise();
}

void PointerEnter::OnEnter(const PointerEvent&) {
    Log::Info("PointerEnter");
    trigger.Raise();
}

Event<>& TapEventOf(Ref<SceneObject> object) {
    const Ref<Button> button = object->Get<Button>();
    return button ? button->onClick : object->GetOrAdd<PointerDown>()->trigger;
}

// An object with both parts gets the listener on each, so one tap can call it on the press and
// again on the click.
void ListenToClickAndPress(Ref<SceneObject> object, const Callback& listener) {
    if (const Ref<Button> button = object->Get<Button>()) button->onClick.Add(listener);
    if (const Ref<PointerDown> press = object->Get<PointerDown>()) press->trigger.Add(listener);
}

}  // namespace shop
