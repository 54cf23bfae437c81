/*
 * Answers each request by copying a template under the manager's own object, placing the copy at
 * the target and playing it. The copy is destroyed after `kCarrierLife`, so callers have nothing
 * to clean up.
 */
#include "interaction/effects/floating_words.h"

#include "foundation/helpers/array_tools.h"

namespace shop {
namespace {

constexpr float kCarrierLife = 4;

}  // namespace

void WordFlowEffectManager::ShowSuccess(Ref<SceneObject> at) {
    Launch(ArrayTools::GetRandomItem(successItems), at);
}

void WordFlowEffectManager::ShowFail(Ref<SceneObject> at) {
    Launch(ArrayTools::GetRandomItem(failItems), at);
}

void WordFlowEffectManager::ShowWord(Ref<SceneObject> at, const std::string& text) {
    Launch(ArrayTools::GetRandomItem(wordFlowEffects), at)->GetInChildren<Text>()->text = text;
}

void WordFlowEffectManager::ShowWordUp(Ref<SceneObject> at, const std::string& text) {
    Launch(wordFlowUpEffect, at)->GetInChildren<Text>()->text = text;
}

Ref<SceneObject> WordFlowEffectManager::Launch(Ref<WordFlowEffect> carrier, Ref<SceneObject> at) {
    const Ref<SceneObject> copy = carrier->Object()->Copy(Object());
    // The position is read once, so the word does not follow a target that moves afterwards.
    copy->SetPosition(at->Position());
    copy->Get<WordFlowEffect>()->Play();
    copy->Destroy(kCarrierLife);
    return copy;
}

}  // namespace shop
