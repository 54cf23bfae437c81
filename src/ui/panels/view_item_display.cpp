/*
 * Shows and hides a single object. Queued requests arrive in RunShow and RunHide, and both lead to
 * Animate, which starts the tweens and keeps the step that follows them in pendingEnd_. ReachEnd
 * takes that step once, whether the last tween completes, is found gone in OnFrame or never
 * existed. The immediate versions drop the tweens, the pending step and the queue instead.
 */
#include "ui/panels/view_item_display.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"

namespace shop {
namespace {

constexpr float kParticleDelay = 1;
/// Longer than any preset takes to leave.
constexpr float kDeactivateDelay = 1.5f;

}  // namespace

void ViewItemDisplay::OnCreate() {
    ResetQueue();
    ClearHistory();
    viewItem = {};
    // The object is its own only item, which is why Animate looks no further than the front of
    // itemInfos.
    viewItem.itemGameObjects = {Object()};
    viewItem.UsePresets(displayAnimType);
    Init();
    // HideAtStart wins when both flags are set.
    if (HideAtStart) {
        HideImmediately();
    } else if (ShowAtStart) {
        ShowImmediately();
    }
}

void ViewItemDisplay::Init() {
    viewItem.CaptureRestStates();
    if (particles.empty()) particles = Object()->GetAllInChildren<ParticleSystem>();
}

void ViewItemDisplay::Show() {
    // An object that has never been active is created first, or its creation would undo this show.
    if (ChangeGOActive && viewItem.itemInfos.empty()) Object()->SetActive(true);
    Enqueue(Request::Show);
}

void ViewItemDisplay::Hide() {
    Enqueue(Request::Hide);
    // If this timer runs out while the hide still waits behind a show, m_isShowing is true and the
    // object stays active; RunHide starts another timer.
    DeactivateLater();
}

void ViewItemDisplay::Show(bool checkIsShowing) {
    // m_isShowing changes when a request begins, not when it is queued, so requests still waiting
    // don't count here.
    if (!checkIsShowing || !m_isShowing) Show();
}

void ViewItemDisplay::Hide(bool checkIsShowing) {
    if (!checkIsShowing || m_isShowing) Hide();
}

void ViewItemDisplay::RunShow() {
    if (ChangeGOActive) Object()->SetActive(true);
    m_isShowing = true;
    CallLater(kParticleDelay, &ViewItemDisplay::ShowParticle);
    Show(0.0f);
}

void ViewItemDisplay::RunHide() {
    m_isShowing = false;
    HideParticles();
    DeactivateLater();
    Hide(0.0f);
}

void ViewItemDisplay::Show(float delayOffset) {
    if (!SoundName.empty()) {
        MyPlaySound::Play(SoundName, 0);
    } else if (SoundDelayTime >= 0) {
        // One of two standard sounds is picked at random. With no SoundName and a negative delay
        // the show is silent.
        MyPlaySound::Play(Random::Cosmetic().Int(0, 1) == 1 ? "daojuchuxian" : "chuxian", SoundDelayTime);
    }
    SetVisible(true);
    Animate(viewItem.inAnim, delayTime + delayOffset, &ViewItemDisplay::End);
}

void ViewItemDisplay::Hide(float delayOffset) {
    Animate(viewItem.outAnim, delayTime + delayOffset, &ViewItemDisplay::HideEnd);
}

void ViewItemDisplay::Animate(const UIAnimation& animation, float delay, void (ViewItemDisplay::*end)()) {
    ClearHistory();
    ++animationCount_;
    viewItem.DropDestroyedItems();
    if (!viewItem.itemInfos.empty()) tweeners = PlayChannels(viewItem.itemInfos.front(), animation, delay);
    // Set after ClearHistory, which empties it, and before ReachEnd, which calls it.
    pendingEnd_ = end;
    if (tweeners.empty()) {
        ReachEnd();
    } else {
        tweeners.back().OnComplete({this, &ViewItemDisplay::ReachEnd});
    }
}

// Picking an object up stops its tweens. Were the request left running, the panel would never obey another.
void ViewItemDisplay::OnFrame() {
    // back() has an element here: Animate leaves a pending end only when there are tweens, and
    // ClearHistory empties both together.
    if (pendingEnd_ && !tweeners.back()) ReachEnd();
}

// The pointer is emptied before the call, so an animation begun by a listener can store its own
// end without losing it afterwards.
void ViewItemDisplay::ReachEnd() {
    (this->*std::exchange(pendingEnd_, nullptr))();
}

void ViewItemDisplay::End() {
    ColliderEnable(Object(), true);
    FinishRequest();
}

void ViewItemDisplay::HideEnd() {
    SetVisible(false);
    ColliderEnable(Object(), false);
    FinishRequest();
}

void ViewItemDisplay::FinishRequest() {
    // If the count is 4 here and a listener calls Show(0.0f), it becomes 5, and the end of that
    // fifth animation closes the request.
    const int finished = animationCount_;
    finishDelegate.Raise();
    // A listener may have begun another animation, which then ends the request in its own time.
    if (animationCount_ == finished) CurrentActionEnd();
}

void ViewItemDisplay::ShowImmediately() {
    SetAtOnce(true);
    ItemInfo::GetCanvasGroup(Object())->interactable = true;  // A fade out switches it off.
    CallLater(kParticleDelay, &ViewItemDisplay::ShowParticle);
    if (ChangeGOActive) Object()->SetActive(true);
}

void ViewItemDisplay::HideImmediately() {
    SetAtOnce(false);
    HideParticles();
    if (ChangeGOActive) Object()->SetActive(false);
}

void ViewItemDisplay::SetAtOnce(bool showing) {
    m_isShowing = showing;
    // The pending end goes along with the tweens, so finishDelegate is not raised for an animation
    // cut short here.
    ClearHistory();
    ResetQueue();
    SetVisible(showing);
    ColliderEnable(Object(), showing);
}

void ViewItemDisplay::ClearHistory() {
    for (const Tween& tween : tweeners) tween.Stop();
    tweeners.clear();
    pendingEnd_ = nullptr;
}

void ViewItemDisplay::ShowParticle() {
    StartParticles(particles);
}

void ViewItemDisplay::HideParticles() {
    // Otherwise a hide within a second of the show would be followed by particles starting on a
    // hidden object.
    CancelTimedCalls(&ViewItemDisplay::ShowParticle);
    PutAwayParticles(particles);
}

void ViewItemDisplay::DeactivateLater() {
    const auto deactivate = [this] {
        // Judged when the timer fires: after a hide at 0 seconds and a new show at 1, the flag is
        // true again at 1.5 and the object stays active.
        if (ChangeGOActive && !m_isShowing) Object()->SetActive(false);
    };
    MyPennock::Run(kDeactivateDelay, {this, deactivate});
}

}  // namespace shop
