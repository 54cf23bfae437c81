#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace shop {

/// A call by name that a scene fills in, so that one step can start the next without code.
class MyMessage {
public:
    Ref<SceneObject> TargetGO;
    std::string MessageName = "Play";
    std::string ComponentName;  ///< When set, the target must have a component of this class.
    Ref<SceneObject> value;

    MyMessage() = default;
    MyMessage(Ref<SceneObject> target, std::string message = "Play", std::string componentName = {},
              Ref<SceneObject> argument = {});
    MyMessage(Ref<SceneObject> target, std::string message, Ref<Component> component);
    /// Takes the address and leaves `value` empty, unless its whole component is being copied.
    MyMessage(const MyMessage& msg);
    MyMessage(MyMessage&&) noexcept = default;
    MyMessage& operator=(const MyMessage&) = default;
    MyMessage& operator=(MyMessage&&) noexcept = default;

    /// False when there is no target.
    bool SendMessage() const;

    /// Calls the method, at once, on every component of `go` that has it.
    static bool SendMessageOneTime(Ref<SceneObject> go, const std::string& message,
                                   const std::string& componentName = {}, Ref<SceneObject> value = {});
};

}  // namespace shop
