/*
 * Switches one cooler spot between an untidy and a tidy look, and lets a gesture tidy it.
 * SetZhengQi changes state and look at once without raising finEvent, while Click, reached through
 * Play, fades the old look and reports afterwards.
 */
#include "game/minigames/cooler/tidy_spot.h"

#include "foundation/my_pennock.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kFadeTime = 0.5f;

// Takes the first match in child order, or returns an empty reference if no name fits.
Ref<SceneObject> ChildWithInitial(Ref<SceneObject> parent, char initial) {
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (child->name.starts_with(initial)) return child;
    }
    return {};
}

}  // namespace

void ZhengLiBtn::OnCreate() {
    if (!before) before = ChildWithInitial(Object()->Parent(), 'b');
    if (!after) after = ChildWithInitial(Object()->Parent(), 'a');
    // Neither picture may catch the touches. Both must exist by now, set beforehand or found among
    // the siblings.
    for (const Ref<SceneObject>& look : {before, after}) look->GetOrAdd<AlphaGroup>()->blocksTouches = false;
    ShowLook(true);
}

void ZhengLiBtn::Play() {
    if (isZhengQi) return;
    arrowOrbitBtn->finishEvent.Add({this, &ZhengLiBtn::Click});
    arrowOrbitBtn->Play();
}

void ZhengLiBtn::Click() {
    // Set before the fade, so the spot counts as tidy half a second before finEvent tells of it.
    isZhengQi = true;
    ParticleManager::SmallSuccess(after, true, true);
    MyUGUI::Fade(before, 0, kFadeTime);
    MyPennock::Run(kFadeTime, {this, &ZhengLiBtn::Finish});
}

void ZhengLiBtn::SetZhengQi(bool value) {
    isZhengQi = value;
    ShowLook(value);
}

void ZhengLiBtn::ShowLook(bool tidy) {
    MyUGUI::FadeImmediate(before, tidy ? 0 : 1);
    MyUGUI::FadeImmediate(after, tidy ? 1 : 0);
}

}  // namespace shop
