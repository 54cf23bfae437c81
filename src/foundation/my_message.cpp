/*
 * Delivers a named call to a target object. SendMessage checks the target and hands over to
 * SendMessageOneTime, which checks the component class, if one is named, before sending.
 */
#include "foundation/my_message.h"

#include "platform/core/log.h"

namespace shop {

MyMessage::MyMessage(Ref<SceneObject> target, std::string message, std::string componentName,
                     Ref<SceneObject> argument)
    : TargetGO(target),
      MessageName(std::move(message)),
      ComponentName(std::move(componentName)),
      value(argument) {}

// Keeps only the component's class name, so the component must be set here.
MyMessage::MyMessage(Ref<SceneObject> target, std::string message, Ref<Component> component)
    : MyMessage(target, std::move(message), component->Type().name) {}

MyMessage::MyMessage(const MyMessage& msg)
    : TargetGO(msg.TargetGO),
      MessageName(msg.MessageName),
      ComponentName(msg.ComponentName),
      value(CopyScope::IsOpen() ? msg.value : nullptr) {}

bool MyMessage::SendMessage() const {
    // The name is copied because a receiver may refill this message.
    return TargetGO && SendMessageOneTime(TargetGO, std::string(MessageName), ComponentName, value);
}

bool MyMessage::SendMessageOneTime(Ref<SceneObject> go, const std::string& message,
                                   const std::string& componentName, Ref<SceneObject> value) {
    const ComponentType* type = ComponentType::Named(componentName);
    // Named may find no class, hence the test of the type before Get uses it.
    if (componentName.empty() || (type && go->Get(*type))) {
        go->Send({message, value});
    } else {
        Log::Error(Format("message \"{}\": {} has no {}", message, go->Path(), componentName));
    }
    // A missing component is only logged; the result is still true.
    return true;
}

}  // namespace shop
