/*
 * Runs small effects that depend on waiting: flashing, blinking, wobbling, a reminder after
 * idleness and frame-by-frame pictures. Some are chains in which a completion or a delayed call
 * starts the next stage. Others compare the clock or a remembered value on each frame and act when
 * it has changed enough.
 */
#include "ui/animation/timed_anims.h"

#include "foundation/my_pennock.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr char kFlashTag[] = "Flash";
constexpr float kLidTime = 0.25f;
constexpr float kEyeShutTime = 0.1f;
constexpr float kEyeOpenTime = 5;
constexpr float kShortestWobbleRest = 3;
constexpr float kLongestWobbleRest = 5;
constexpr float kListenDelay = 0.1f;
constexpr double kIdleTime = 5;
constexpr float kChangeSpring = 0.35f;

}  // namespace

void UIimageShowAndFade::OnStart() {
    image = Object()->Get<Image>();
    if (image && autoStart) Show();
}

void UIimageShowAndFade::Flash(bool shown) {
    change_.Stop();
    // Cancels the pending switch, so that calling this again replaces the running cycle and does
    // not add a second one beside it.
    Scheduler::Cancel(this, kFlashTag);
    change_ = Tweens::FadeColor(image, shown ? 1.0f : 0.0f, changeTime);
    // The wait starts together with the colour change, not after it. With a `changeTime` of 0.5
    // and a `showTime` of 2, the image is fully visible for 1.5 seconds.
    Scheduler::After(shown ? showTime : hideTime, {this, [this, shown] { Flash(!shown); }}, kFlashTag);
}

void EyeWinkAnim::EditorInit() {
    if (!eyelid) eyelid = Object()->Get<Image>();
    eyelid->fillFrom = FillFrom::Top;
    eyelid->fillAmount = 0;
}

void EyeWinkAnim::Close() {
    Tweens::Fill(eyelid, 1, kLidTime).OnComplete({this, &EyeWinkAnim::Open});
}

// One half of a cycle with `Close`: 0.25 seconds to shut, 0.1 shut, 0.25 to open and 5 open, so a
// blink comes about every 5.6 seconds.
void EyeWinkAnim::Open() {
    const auto waitToBlink = [this] { MyPennock::Run(kEyeOpenTime, {this, &EyeWinkAnim::Close}); };
    Tweens::Fill(eyelid, 0, kLidTime).SetDelay(kEyeShutTime).OnComplete({this, waitToBlink});
}

void UIPunchRotationAnim::OnStart() {
    if (autoStart) Punch(0);
}

void UIPunchRotationAnim::Punch(float delay) {
    Stop();
    // The first wobble from `OnStart` has no delay; later ones follow 3 to 5 seconds after the
    // previous one ends.
    const auto again = [this] { Punch(Random::Cosmetic().Float(kShortestWobbleRest, kLongestWobbleRest)); };
    wobble_ = MyUGUI::PunchRotation(Object()).SetDelay(delay).OnComplete({this, again});
}

// Not for its first words, which come before it is shown.
void SpringOnChange::OnLateFrame() {
    const std::string& text = Object()->Get<Text>()->text;
    // Comparing once a frame merges several changes into one spring. A text that was emptied
    // counts as new, so its next words appear without one.
    if (!shown_.empty() && text != shown_) MyUGUI::Spring(Object(), kChangeSpring);
    shown_ = text;
}

void UILongTimeReminder::OnStart() {
    CallLater(kListenDelay, &UILongTimeReminder::ListenForTouches);
}

void UILongTimeReminder::ListenForTouches() {
    ListenToClickAndPress(Object(), {this, &UILongTimeReminder::UpdateReminderTime});
}

void UILongTimeReminder::OnFrame() {
    if (Time::Now() <= lastReset_ + kIdleTime) return;
    MyUGUI::PunchRotation(Object());
    // Starts the wait afresh; without it the object would be punched again on every following
    // frame.
    UpdateReminderTime();
}

void UIFrameAnim::OnStart() {
    index_ = 0;
    for (std::size_t i = 0; i < imgs.size(); ++i) MyUGUI::FadeImmediate(imgs[i], i == 0 ? 1.0f : 0.0f);
    if (autoStart) Play();
}

// Does not rewind, so it starts from the current frame and stops on reaching frame 0. From frame 0
// of 4 that takes four changes.
void UIFrameAnim::Play1Time() {
    playing_ = true;
    oneCycle_ = true;
}

void UIFrameAnim::OnFrame() {
    if (!playing_ || imgs.empty() || Time::Now() <= lastChange_ + time) return;
    lastChange_ = Time::Now();
    FadeCurrent(0);
    index_ = (index_ + 1) % imgs.size();
    // Stops the next change only; the fade below still brings frame 0 into view.
    if (index_ == 0 && oneCycle_) playing_ = oneCycle_ = false;
    FadeCurrent(1);
}

void UIFrameAnim::FadeCurrent(float alpha) {
    const Ref<SceneObject> frame = imgs.at(index_);
    frame->SetActive(true);
    MyUGUI::Fade(frame, alpha, fadeTime);
}

}  // namespace shop
