/*
 * Small steps for sequencing: most do their work in `Act`, which `InstantStep` runs between the
 * base `Play` and `NextStep`. `CallExternalMethod` and `DelayOneTime` override `Play` instead, so
 * that the run waits for a call to `GoOn` or for a timer.
 */
#include "interaction/steps/simple_steps.h"

#include "foundation/sound/my_play_sound.h"

namespace shop {
namespace {

constexpr float kEffectLife = 10;

void Relay(Ref<SceneObject> item, std::string_view role, void (UIInteractiveManager::*action)()) {
    // An absent item is passed over silently and an absent manager is only logged, so one missing
    // end does not stop the other.
    if (!item) return;
    if (const auto manager = item->Get<UIInteractiveManager>()) {
        ((*manager).*action)();
    } else {
        Log::Info(Format("{} don't have UIInteractiveManager", role));
    }
}

}  // namespace

void InstantStep::Play() {
    UIInteractiveItem::Play();
    Guarded(Type().name, [this] { Act(); });
    NextStep();
}

void CallExternalMethod::Play() {
    UIInteractiveItem::Play();
    messageInfo.SendMessage();
}

void SendEventOneTime::Act() {
    if (triggerGO) {
        triggerGO->Send({eventName});
    } else {
        Log::Info("triggerGO is null");
    }
}

void DelayOneTime::Play() {
    UIInteractiveItem::Play();
    CallLater(delayTime, &UIInteractiveItem::NextStep);
}

void UIItemSound::Act() {
    MyPlaySound::Play(soundName, 0);
}

void UIInteractiveTriggerItem::SendEvent() {
    if (!triggerGO || !triggerGO->IsActive()) return;
    bool received = false;
    // Goes on after a hit, so every component that knows the name gets the call; the error is for
    // when none does.
    for (const auto& component : triggerGO->Components()) {
        if (component && component->Receive({triggerEventName})) received = true;
    }
    if (!received) Log::Error(Format("{} has no receiver for {}", triggerGO->Path(), triggerEventName));
}

void ParticleDisplay::Act() {
    if (!particlePrefab) return;
    // A sibling of the item, so hiding the item leaves the effect to play out its ten seconds.
    const auto effect = particlePrefab->Copy(This()->Parent());
    effect->SetPosition(This()->Position());
    effect->Destroy(kEffectLife);
}

void ItemRelay::Act() {
    // Finishing comes first, so if both names point to the same item, its run is ended and then
    // started afresh.
    Relay(endItem, "endItem", &UIInteractiveManager::Finish);
    Relay(startItem, "startItem", &UIInteractiveManager::Play);
    Log::Info("ItemRelay finish");
}

}  // namespace shop
