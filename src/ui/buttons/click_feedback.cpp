/*
 * Answers taps with motion, sound and particles. One class just springs its target; the other
 * hooks itself up a moment after it starts, may rest its button, and then plays its effects unless
 * it did so very recently.
 */
#include "ui/buttons/click_feedback.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr float kBounce = 0.2f;
constexpr float kHookDelay = 0.1f;
constexpr double kQuietTime = 0.5;  ///< A tap this soon after the last gets no answer of its own.
constexpr float kSwollenScale = 1.3f;
constexpr float kSwellTime = 0.2f;
constexpr float kSettleTime = 0.1f;

}  // namespace

void BtnClickEffect::OnStart() {
    Object()->Get<Button>()->onClick.Add({this, &BtnClickEffect::Click});
}

void BtnClickEffect::Click() {
    // The fallback is stored, so later taps use the same target.
    if (!target) target = Object();
    MyUGUI::Spring(target, kBounce);
}

void MyButtonClickAnim::OnStart() {
    MyPennock::Run(kHookDelay, {this, &MyButtonClickAnim::Init});
}

void MyButtonClickAnim::Init() {
    TapEventOf(Object()).Add({this, &MyButtonClickAnim::BtnClick});
}

void MyButtonClickAnim::BtnClick() {
    const Ref<SceneObject> object = Object();
    // The rest comes before the check for quick taps, so a tap that gets no effects still disables
    // the button. Without a `Button`, `disableTime` does nothing.
    if (const Ref<Button> button = object->Get<Button>(); button && disableTime > 0) {
        button->SetEnabled(false);
        MyPennock::Run(disableTime, {button, [button] { button->SetEnabled(true); }});
    }
    // Time counts from the last answered tap: of taps at 0, 0.3 and 0.6 seconds, the second is
    // ignored and the third is answered.
    if (Time::Now() - lastClickTime < kQuietTime) return;

    lastClickTime = Time::Now();
    MyPlaySound::Play(clickSoundName, 0);
    if (useScale) {
        // The swell takes 0.2 seconds to reach 1.3, and the return to a scale of 1 another 0.1.
        const Callback settle{object, [object] { Tweens::Scale(object, 1.0f, kSettleTime); }};
        Tweens::Scale(object, kSwollenScale, kSwellTime).OnComplete(settle);
    }
    if (particleName == "SmallSuccess") {
        ParticleManager::SmallSuccess(object);
    } else if (!particleName.empty()) {
        ParticleManager::Instance()->Show(object->Position(), particleName);
    }
}

}  // namespace shop
