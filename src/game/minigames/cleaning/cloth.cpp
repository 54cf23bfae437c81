/*
 * Lets a cloth wipe dirty spots, by itself in MaBuCaAnim or by the child's rubbing in MaBuCaAnim2.
 * Both borrow the cloth through TakeCloth and must give it back through ReturnCloth. A rubbed spot
 * keeps its progress in value, which ValueAdd raises with each movement, and MaBuGame reads these
 * values every frame to drive the progress bar.
 */
#include "game/minigames/cleaning/cloth.h"

#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/cheer.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

constexpr float kLineUpTime = 0.2f;
constexpr float kWipeTime = 3;
constexpr float kSudsLingerTime = 2;
constexpr float kMovementTime = 0.1f;  ///< What one rubbing movement is worth.
constexpr float kEffectInterval = 0.5f;
constexpr float kFinishInterval = 3;
constexpr float kBarFillTime = 0.2f;
constexpr float kLeastBarStep = 0.01f;

}  // namespace

void DirtySpot::TakeCloth(Ref<SceneObject> cloth) {
    TakeItem(cloth);
    SetInFront(cloth, true);
    // The cloth becomes a child of the slot, so a local position of zero is exactly on it.
    cloth->SetParent(slot);
    Tweens::LocalMove(cloth, Vec3{0}, kLineUpTime);
}

void DirtySpot::Wipe() {
    ParticleManager::Play(liZi);
    movePath->Move();
}

void DirtySpot::ReturnCloth(Ref<SceneObject> cloth) {
    liZi->Stop();
    HandBack(cloth);
    // The suds stop now, but their object stays active for two more seconds so that those already
    // out are not cut off.
    MyPennock::Run(kSudsLingerTime, {this, [this] { liZi->Object()->SetActive(false); }});
}

void MaBuCaAnim::AnimPlay(Ref<SceneObject> targetGO) {
    TakeCloth(targetGO);
    MyPennock::Run(kLineUpTime, {this, &MaBuCaAnim::WipeAway});
    MyPennock::Run(kWipeTime, {this, [this, targetGO] { ReturnCloth(targetGO); }});
}

void MaBuCaAnim::WipeAway() {
    Wipe();
    if (display) MyUGUI::Fade(display, 0, kWipeTime);
    for (const float delay : {0.0f, 1.0f, 2.0f}) MyPlaySound::Play("shua", delay);
}

void MaBuCaAnim2::AnimPlay(Ref<SceneObject> targetGO) {
    target = targetGO;
    TakeCloth(target);
    // The pad opens for rubbing only when the cloth has reached its slot.
    MyPennock::Run(kLineUpTime, {this, [this] {
                                     Play();
                                     SetTouchable(true);
                                 }});
}

void MaBuCaAnim2::Play() {
    value = 0;
    touchPad->Play();
    // The finger that brought the cloth never pressed the pad, and may rub on without lifting.
    touchPad->startCheck = Input::PointerHeld();
    // Removing the handler first keeps it single when Play runs again; a second one would count
    // each movement twice.
    touchPad->touchEvent.Remove({this, &MaBuCaAnim2::ValueAdd});
    touchPad->touchEvent.Add({this, &MaBuCaAnim2::ValueAdd});
    guideView->Show();
}

// Nor does that finger's release reach the pad.
void MaBuCaAnim2::OnFrame() {
    if (!Input::PointerHeld()) touchPad->startCheck = false;
}

void MaBuCaAnim2::ValueAdd() {
    const Ref<LimitExec> limit = LimitExec::Instance();
    // With the default three seconds a movement adds 0.1 / 3, or about 0.033, so a spot takes
    // about 30 movements.
    value += kMovementTime / durationTime;
    // The fade that wipes the last of it away is never skipped.
    if ((limit->IsUsable("Fade", kMovementTime, this) || value >= 1) && display)
        MyUGUI::Fade(display, 1 - value, kMovementTime);
    if (limit->IsUsable("Effect", kEffectInterval, this)) {
        Wipe();
        MyPlaySound::Play(soundName, 0);
    }
    // The limit has its own key and a long interval, so movements that still arrive just after
    // value reaches 1 do not finish the spot again.
    if (value < 1 || !limit->IsUsable("Value1", kFinishInterval, this)) return;
    touchPad->Stop();
    guideView->Hide();
    ReturnCloth(target);
    Finish();
}

void MaBuCaAnim2::Finish() {
    SetTouchable(false);
    finEvent.Raise();
}

void MaBuCaAnim2::SetTouchable(bool touchable) {
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = touchable;
}

void MaBuGame::Play() {
    if (const auto panel = maBu->Object()->Get<ViewItemDisplay>()) panel->Show();
    maBu->Play();
    maBu->finEvent.Remove({this, &MaBuGame::Finish});
    // The cloth's own finEvent ends the game. The spots' values only feed the bar.
    maBu->finEvent.Add({this, &MaBuGame::Finish});
    ProgressBar::Instance()->ShowWithZero();
    isPlaying = true;
}

void MaBuGame::OnFrame() {
    // Without spots the mean below would divide by zero.
    if (!isPlaying || maBuCaAnim2s.empty()) return;
    float sum = 0;
    for (const Ref<MaBuCaAnim2>& spot : maBuCaAnim2s) sum += spot->value;
    const float mean = sum / static_cast<float>(maBuCaAnim2s.size());
    // Compares with the value last shown, not with the last frame, so small steps add up. With
    // four spots one movement lifts the mean by about 0.008, which is held back, and the second
    // brings it to about 0.017, which is shown.
    if (glm::abs(mean - lastValue) <= kLeastBarStep) return;
    ProgressBar::Instance()->UpdateValue(mean, kBarFillTime);
    lastValue = mean;
}

void MaBuGame::Finish() {
    isPlaying = false;
    if (const auto panel = maBu->Object()->Get<ViewItemDisplay>()) panel->Hide();
    // OnFrame no longer updates the bar, and a last step of up to 0.01 may not have been shown, so
    // the bar is filled here before it hides.
    ProgressBar::Instance()->UpdateValue(1, kBarFillTime);
    MyPennock::Run(kBarFillTime, {this, [] { ProgressBar::Instance()->Hide(false); }});
    Cheer();
    finEvent.Raise();
}

}  // namespace shop
