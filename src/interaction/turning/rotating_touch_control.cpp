/*
 * Turns finger movement into notches of work. Each control's OnFrame decides when a notch is due
 * and calls RotateOneTime, which turns the item, adds to completion and raises ValueChangeEvent
 * through TurnOneNotch. TakeFinish then lets the closing messages out once. One control counts
 * rubbing inside its area, the other the angle of a stirred handle, and RotatingTouchValueEvent
 * cross-fades two objects by the completion of the first.
 */
#include "interaction/turning/rotating_touch_control.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

constexpr float kStepInterval = 0.1f;
constexpr float kNotchTime = 0.2f;
constexpr float kFadeTime = 0.5f;
constexpr float kLeastRubPixels = 0.01f;
constexpr float kStirStepDegrees = 30;

}  // namespace

bool TurningControl::IsStepDue() const {
    return Time::Now() - lastCheckTime > kStepInterval;
}

void TurningControl::TurnOneNotch() {
    if (particle) {
        particle->Object()->SetActive(true);
        particle->Play();
    }
    if (rotateItem) {
        // A notch may come after 0.1 seconds while its turn takes 0.2, so the earlier turn is
        // stopped before a new target is worked out from the item's present angle.
        Tween::StopAll(rotateItem);
        Tweens::Rotate(rotateItem, rotateItem->Angles() + Vec3{0, 0, ItemRotateAngle}, kNotchTime);
    }
    // With a durationTime of 1 a notch adds 0.1, so about ten finish the work; with 3 it takes
    // about thirty. The sum is not clamped, so listeners can receive a value above 1.
    completion += kStepInterval / durationTime;
    ValueChangeEvent.Raise(completion);
}

bool TurningControl::TakeFinish() {
    // The order matters: the flag is set only when the work is done, so asking early does not use
    // up the one true answer.
    return completion >= 1 && !std::exchange(isFinish, true);
}

void RotatingTouchControl::Play() {
    // Makes the pointer's present place the baseline, so movement from before Play does not count
    // as rubbing.
    RememberTouch();
    MyUGUI::FadeWithRay(Object(), 1, kFadeTime);
}

void RotatingTouchControl::Finish() {
    MyUGUI::FadeWithRay(Object(), 0, kFadeTime);
}

void RotatingTouchControl::OnEnter(const PointerEvent&) {
    Log::Info("RotatingTouchControl enter");
    startCheck = true;
}

void RotatingTouchControl::OnExit(const PointerEvent&) {
    Log::Info("RotatingTouchControl exit");
    startCheck = false;
}

void RotatingTouchControl::OnFrame() {
    if (!startCheck || !IsStepDue()) return;
    // A resting finger does no work. The check time stays as it was, so the next real movement
    // counts at once.
    if (glm::distance(Input::PointerPosition(), Vec2{lastTouchPos}) <= kLeastRubPixels) return;
    RotateOneTime();
    RememberTouch();
}

void RotatingTouchControl::RememberTouch() {
    lastTouchPos = {Input::PointerPosition(), 0};
    lastCheckTime = Time::Now();
}

void RotatingTouchControl::RotateOneTime() {
    const Ref<ProgressBar> bar = ProgressBar::Instance();
    // Must come before the notch is added: completion is above zero afterwards, and the bar would
    // not be reset and shown.
    if (bar && ShowProgressBar && completion <= 0) bar->ShowWithZero();
    MyPlaySound::Play("咔", 0);
    TurnOneNotch();
    if (bar) bar->UpdateValue(completion, kNotchTime);

    if (!TakeFinish()) return;
    // The wait of 0.5 seconds outlasts the bar's 0.2 second update, so the bar is seen to fill
    // before it hides.
    if (bar) MyPennock::Run(kFadeTime, {bar, [bar] { bar->Hide(false); }});
    finMsg.SendMessage();
    finEvent.Raise();
    Finish();
}

void RotatingTouchControl2::OnStart() {
    isFinish = false;
    touchArea->GetOrAdd<PointerDown>()->trigger.Add({this, [this] { SetStirring(true); }});
    touchArea->SetActive(*played_);
    lastTouchAngle = touchRotate->LocalAngles();
}

void RotatingTouchControl2::Play() {
    *played_ = true;
    touchArea->SetActive(true);
}

void RotatingTouchControl2::Finish() {
    startCheck = false;
    touchArea->SetActive(false);
}

void RotatingTouchControl2::SetStirring(bool stirring) {
    startCheck = stirring;
    // The flag serves as the target alpha: the arrow fades to 0 while stirring and back to 1 when
    // the finger lifts.
    if (guideArrow) MyUGUI::Fade(guideArrow, !stirring, kFadeTime);
}

void RotatingTouchControl2::OnFrame() {
    if (!startCheck) return;
    // The release is polled here, so letting go outside the touch area ends the stirring too.
    if (!Input::PointerHeld()) {
        SetStirring(false);
        return;
    }
    const Vec3 reach = Screen::ToWorld(Input::PointerPosition()) - touchRotate->Position();
    // Measured anticlockwise from straight up: a finger above gives 0, to the left 90 and to the
    // right -90.
    touchRotate->SetAngles({0, 0, glm::degrees(std::atan2(-reach.x, reach.y))});
    // The angle is compared with the one at the last notch, so slow stirring adds up over frames.
    // From 10 degrees, 40 is not yet enough but 45 is.
    if (!IsStepDue() || std::abs(touchRotate->LocalAngles().z - lastTouchAngle.z) <= kStirStepDegrees) return;
    RotateOneTime();
    lastTouchAngle = touchRotate->LocalAngles();
    lastCheckTime = Time::Now();
}

void RotatingTouchControl2::RotateOneTime() {
    Log::Info("RotateOneTime");
    // This method can also be called by name, outside the pace that OnFrame keeps, so the sound
    // has its own limit.
    if (Time::Now() - lastSoundTime > kStepInterval) {
        lastSoundTime = Time::Now();
        MyPlaySound::Play("搅拌", 0);
    }
    TurnOneNotch();
    if (!TakeFinish()) return;
    finMsg.SendMessage();
    Finish();
}

void RotatingTouchValueEvent::OnStart() {
    const auto control = Object()->Get<RotatingTouchControl>();
    if (!control) return;
    control->ValueChangeEvent.Add({this, &RotatingTouchValueEvent::CrossFade});
    MyUGUI::FadeImmediate(ToHideItem, 1);
    MyUGUI::FadeImmediate(ToShowItem, 0);
}

void RotatingTouchValueEvent::CrossFade(float value) {
    // At a value of 0.3 the alphas head for 0.7 and 0.3. The fade lasts one step interval, so it
    // keeps up with steady turning.
    MyUGUI::Fade(ToHideItem, 1 - value, kStepInterval);
    MyUGUI::Fade(ToShowItem, value, kStepInterval);
}

}  // namespace shop
