#pragma once

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace shop {

/// Whether a running component on the object also derives from `Interface`.
template <class Interface>
bool HasHandler(const SceneObject& object) {
    return std::ranges::any_of(object.ComponentList(), [](const auto& component) {
        return component->IsRunning() && dynamic_cast<const Interface*>(component.get());
    });
}

/// Calls `method` on each such component. Any of them may fail, or destroy the object, which may be gone.
template <class Interface, class Parameter, class Argument>
void TellHandlers(Ref<SceneObject> object, void (Interface::*method)(Parameter), const Argument& argument) {
    if (!object) return;
    for (const Ref<Component>& component : object->Components()) {
        if (!component || !component->IsRunning()) continue;
        if (auto* handler = dynamic_cast<Interface*>(&*component)) {
            Guarded(component->Type().name, [&] { (handler->*method)(argument); });
        }
    }
}

}  // namespace shop
