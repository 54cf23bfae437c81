/*
 * Drives three time displays: spinning hands, pictures that change each second, and a number that
 * counts down a game. The first two set up their whole schedule when played. The third works out
 * the remaining time afresh from its start time in each frame while it plays, so uneven frames add
 * up to no drift.
 */
#include "ui/scores/timers.h"

#include <algorithm>
#include <cmath>
#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kClockArrivalTime = 0.8f;
constexpr float kTickInterval = 0.5f;

constexpr std::string_view kCountSound = "3倒数";
constexpr double kMostSeconds = 999;
/// Longer than a pop, during which the text still holds the old number.
constexpr float kChangeInterval = 0.5f;
constexpr float kShrinkTime = 0.2f;
constexpr float kSwapDelay = 0.3f;
constexpr float kGrowTime = 0.1f;

}  // namespace

void ClockCtrl::Play() {
    // Asked before Show(), because the answer sets the wait. A hidden clock with a duration of 3
    // spins for 3 - 0.8 = 2.2 seconds, a showing one for all 3.
    const float delay = Object()->Get<ViewItemDisplay>()->isShowing() ? 0 : kClockArrivalTime;
    Show();
    MyPennock::Run(delay, {this, [this, delay] { Spin(duration - delay); }});
}

void ClockCtrl::Spin(float time) {
    MyUGUI::Rotate(rotate1, angle1, time);
    MyUGUI::Rotate(rotate2, angle2, time);
    // Rounds to the nearest tick: 2.2 / 0.5 = 4.4 gives 4 ticks, at 0, 0.5, 1 and 1.5 seconds.
    const long ticks = std::lrint(time / kTickInterval);
    for (long tick = 0; tick < ticks; ++tick)
        MyPlaySound::Play("钟表", static_cast<float>(tick) * kTickInterval);
}

void ClockCtrl::Show() {
    Object()->Get<ViewItemDisplay>()->Show(true);
}

void ClockCtrl::Hide() {
    Object()->Get<ViewItemDisplay>()->Hide();
}

void CountDown::Play() {
    itemDisplayInOrder.Play();
    MyPlaySound::Play(kCountSound, 0);
    const int count = itemDisplayInOrder.count();
    // With a count of 3, ShowNext is due at 1, 2 and 3 seconds and Finish at 4.
    for (int second = 1; second <= count; ++second)
        CallLater(static_cast<float>(second), &CountDown::ShowNext);
    CallLater(static_cast<float>(count + 1), &CountDown::Finish);
}

void CountDown::ShowNext() {
    if (itemDisplayInOrder.ShowNext()) MyPlaySound::Play(kCountSound, 0);
}

void CountDown::Finish() {
    // Finish can also be called by name before the count is over; the calls still due would then
    // go on and finish a second time.
    CancelTimedCalls();
    finishMessage.SendMessage();
    finishEvent.Raise();
}

void CountDown2::Play() {
    isPlaying = true;
    gameStartTime = Time::Now();
    timeTxt->text = Format("{}", gameTime);
}

void CountDown2::OnFrame() {
    if (!isPlaying) return;
    // Rounds to the nearest second, so 0.6 left still counts as 1 and 0.4 as 0.
    const long left = std::lrint(std::clamp(gameTime - (Time::Now() - gameStartTime), 0.0, kMostSeconds));
    const std::string number = std::to_string(left);
    if (number == timeTxt->text || !LimitExec::Instance()->IsUsable("remainingTime", kChangeInterval, this))
        return;
    PopTo(number);
    MyPlaySound::Play(kCountSound, 0);
    if (left <= 0) Finish();
}

void CountDown2::PopTo(const std::string& number) {
    Tweens::Scale(timeTxt->Object(), 0, kShrinkTime);
    // The swap at 0.3 seconds falls after the shrinking ends at 0.2, while the text has no size.
    // Growing ends at 0.4, inside the 0.5 of kChangeInterval.
    MyPennock::Run(kSwapDelay, {this, [this, number] {
                                    timeTxt->text = number;
                                    Tweens::Scale(timeTxt->Object(), 1, kGrowTime);
                                }});
}

void CountDown2::Finish() {
    isPlaying = false;
    finishMessage.SendMessage();
    finishEvent.Raise();
}

}  // namespace shop
