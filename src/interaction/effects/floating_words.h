#pragma once

#include <string>

#include "foundation/singleton.h"
#include "platform/platform.h"
#include "ui/animation/flow_effects.h"

namespace shop {

/// Floats a word, a number or a badge away from an object.
class WordFlowEffectManager : public Singleton<WordFlowEffectManager> {
public:
    // Templates. A request takes one of its list at random.
    Refs<WordFlowEffect> successItems;
    Refs<WordFlowEffect> failItems;
    Refs<WordFlowEffect> wordFlowEffects;  ///< These and the next have a text below them.
    Ref<WordFlowEffect> wordFlowUpEffect;
    Event<> finEvent;

    void ShowSuccess(Ref<SceneObject> at);
    void ShowFail(Ref<SceneObject> at);
    void ShowWord(Ref<SceneObject> at, const std::string& text);
    void ShowWordUp(Ref<SceneObject> at, const std::string& text);

    void Test() { ShowSuccess(Object()); }
    void Finish() { finEvent.Raise(); }
    void Play() {}

    CALLABLE_BY_NAME(ShowSuccess, ShowFail, Finish)

private:
    Ref<SceneObject> Launch(Ref<WordFlowEffect> carrier, Ref<SceneObject> at);
};

}  // namespace shop
