/*
 * Runs progress bars whose appearing and leaving is done by a ViewItemDisplay. ProgressBar moves a
 * slider, while ProgressBar2 moves a fill image and a marker but keeps the base class's isShowing
 * bookkeeping.
 */
#include "ui/progress_bar.h"

#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kChangeEventInterval = 0.5f;

}  // namespace

void ProgressBar::OnCreate() {
    if (IsInstance) Instance() = this;
}

void ProgressBar::OnStart() {
    particleSystems = Object()->GetAllInChildren<ParticleSystem>();
}

bool ProgressBar::Show() {
    if (isShowing) return false;
    isShowing = true;
    Object()->Get<ViewItemDisplay>()->Show();
    StartParticles(particleSystems);
    return true;
}

void ProgressBar::ShowWithZero() {
    // A tween still running would pull the slider away from zero again.
    Tween::StopAll(slider);
    slider->SetValue(0);
    Show();
}

void ProgressBar::UpdateValue(float value, float duration) {
    tweener = Tweens::Slide(slider, value, duration).SetEasing(Easing::Linear);
}

void ProgressBar::Hide(bool check) {
    // Stopped even for a hidden bar, since UpdateValue can start a tween without a show.
    tweener.Stop();
    if (!isShowing) return;
    isShowing = false;
    Object()->Get<ViewItemDisplay>()->Hide(check);
    PutAwayParticles(particleSystems);
}

void ProgressBar::Show(float time) {
    // These calls are virtual, so a ProgressBar2 fills its picture here instead of a slider.
    ShowWithZero();
    UpdateValue(1, time);
    MyPennock::Run(time, {this, [this] { Hide(false); }});
}

void ProgressBarDisplay::UpdateValue(float newValue, float time) {
    if (time == 0) {
        fill->fillAmount = newValue;
    } else {
        Tweens::Fill(fill, newValue, time).SetEasing(Easing::Linear);
    }
}

void ProgressBarDisplay::Set0() {
    Tween::StopAll(fill);
}

void ProgressBar2::ShowWithZero() {
    if (headImg) headImg->SetPosition(headImgStartPos->Position());
    if (Show()) display->UpdateValue(0, 0);
}

void ProgressBar2::UpdateValue(float value, float duration) {
    display->UpdateValue(value, duration);
    if (headImg) {
        headImg->SetParent(headImgEndPos);
        // Under headImgEndPos the end is the local origin, so the marker's place is the part still
        // to go: at 0.25 it stands at three quarters of `start`, at 1 on zero.
        const Vec3 start = headImgEndPos->WorldToLocal(headImgStartPos->Position());
        Tweens::LocalMove(headImg, start * (1 - value), duration);
    }
    if (LimitExec::Instance()->IsUsable("UpdateValue", kChangeEventInterval, this)) valueChangeEvent.Raise();
}

void ProgressBar2::Hide(bool check) {
    ProgressBar::Hide(check);
    // The base class stops only `tweener`, which this bar's UpdateValue doesn't set.
    display->Set0();
}

}  // namespace shop
