/*
 * Ends a step on a tap, and plays a hint after five seconds without one. `SetEnable` hooks `Click`
 * to the press or the full click, and `OnFrame` watches the idle time through `lastClickTime`,
 * which enabling, tapping and hinting all restart.
 */
#include "interaction/steps/click_one_time.h"

#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr double kIdleTimeBeforeHint = 5;
constexpr float kFadeTime = 0.2f;

}  // namespace

void ClickOneTime::Init() {
    if (!This()->Get<Image>()) This()->Add<Image>()->color = kWhite.WithAlpha(0);
}

void ClickOneTime::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    *playing_ = value;
    if (const auto group = This()->Get<AlphaGroup>()) group->blocksTouches = value;

    Event<>& touch =
        IsPointerDown ? This()->GetOrAdd<PointerDown>()->trigger : This()->GetOrAdd<Button>()->onClick;
    // Removed first in either case, so enabling the step twice does not leave `Click` registered
    // twice.
    touch.Remove({this, &ClickOneTime::Click});
    if (value) {
        lastClickTime = Time::Now();
        touch.Add({this, &ClickOneTime::Click});
    } else {
        isClicked = false;
        if (isActivationManager) FadeTo(true);
    }
}

void ClickOneTime::Click() {
    if (IsPointerDown) isClicked = true;
    if (oneTimeFinish) NextStep();
    clickEvent.SendMessage();
    lastClickTime = Time::Now();
}

void ClickOneTime::OnFrame() {
    if (!*playing_) return;
    if (isActivationManager) FadeTo(!manager->isPlaying());
    if (!guideInfo.isNull() && Time::Now() - lastClickTime >= kIdleTimeBeforeHint) {
        lastClickTime = Time::Now();
        guideInfo.Play();
    }
    // While the press is still held the idle time keeps restarting, so the five seconds run from
    // the moment the finger lifts.
    if (isClicked) {
        lastClickTime = Time::Now();
        isClicked = Input::PointerHeld();
    }
}

void ClickOneTime::FadeTo(bool visible) {
    Tween::StopAll(This(), StopAt::EndAndComplete);
    // A fade begun afresh on every frame would never get going.
    if (std::exchange(fadingIn_, visible) == visible && fade_) return;
    fade_.Stop();
    fade_ = MyUGUI::Fade(This(), visible, kFadeTime);
}

}  // namespace shop
