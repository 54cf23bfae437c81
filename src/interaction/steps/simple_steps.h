#pragma once

#include <string>

#include "foundation/my_message.h"
#include "interaction/steps/ui_interactive_manager.h"

namespace shop {

/// A step that does its work and ends in the same moment.
class InstantStep : public Extends<InstantStep, UIInteractiveItem> {
public:
    void Play() override;

private:
    virtual void Act() {}
};

/// Sends a message, and waits until its receiver calls `GoOn`.
class CallExternalMethod : public Extends<CallExternalMethod, UIInteractiveItem> {
public:
    MyMessage messageInfo;

    void Play() override;
    void GoOn() { NextStep(); }

    CALLABLE_BY_NAME(GoOn)
};

/// Calls a method of an object by name.
class SendEventOneTime : public Extends<SendEventOneTime, InstantStep> {
public:
    Ref<SceneObject> triggerGO;
    std::string eventName = "Play";

private:
    void Act() override;
};

/// Sends a message.
class SendMessageOneTime : public Extends<SendMessageOneTime, InstantStep> {
public:
    MyMessage myMessage;

private:
    void Act() override { myMessage.SendMessage(); }
};

/// A pause.
class DelayOneTime : public Extends<DelayOneTime, UIInteractiveItem> {
public:
    float delayTime = 1;

    void Play() override;
};

/// Holds the settings of a change of scale, but ends at once without making it.
class UIItemScale : public Extends<UIItemScale, InstantStep> {
public:
    Vec2 ScaleOld{1};
    Vec2 ScaleNew{1};
    float Time = 0.2f;
    Easing ease = Easing::Linear;
    bool ImmediateFinish = false;
};

/// Plays a sound.
class UIItemSound : public Extends<UIItemSound, InstantStep> {
public:
    std::string soundName;

private:
    void Act() override;
};

/// Holds the run until someone else advances it, and passes on a call by name when asked to.
class UIInteractiveTriggerItem : public Extends<UIInteractiveTriggerItem, UIInteractiveItem> {
public:
    Ref<SceneObject> triggerGO;
    std::string triggerEventName = "Play";

    virtual void SendEvent();

    CALLABLE_BY_NAME(SendEvent)
};

/// Lets off an effect where the item is.
class ParticleDisplay : public Extends<ParticleDisplay, InstantStep> {
public:
    Ref<SceneObject> particlePrefab;

private:
    void Act() override;
};

/// Finishes one item's run and starts another's.
class ItemRelay : public Extends<ItemRelay, InstantStep> {
public:
    Ref<SceneObject> endItem;
    Ref<SceneObject> startItem;

private:
    void Act() override;
};

/// A step with no behaviour of its own.
class UIInteractiveCreate : public Extends<UIInteractiveCreate, UIInteractiveItem> {};

}  // namespace shop
