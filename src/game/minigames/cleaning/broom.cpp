/*
 * Plays the sweeping of a litter heap as a fixed timeline. AnimPlay hangs the broom in a slot,
 * Sweep schedules the strokes, the fading litter and the end, and Release gives the broom back.
 * Swing and travel are applied to the slot, and the broom follows as its child.
 */
#include "game/minigames/cleaning/broom.h"

#include <utility>

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"
#include "ui/panels/wait_view.h"

namespace shop {
namespace {

constexpr float kLineUpTime = 0.2f;
constexpr float kDustpanTime = 0.5f;
constexpr int kStrokes = 4;
constexpr float kStrokeTime = 0.5f;
// Four strokes of 0.5 seconds make 2 seconds. They start at 0, 0.5, 1 and 1.5, and the litter
// fades from 1 to 2, so it is gone just as Release runs.
constexpr float kSweepTime = kStrokes * kStrokeTime;
constexpr float kLitterFadeTime = 1;
constexpr Vec3 kSwing{0, 0, 15};

}  // namespace

void SaoBaAnim::AnimPlay(Ref<SceneObject> targetGO) {
    if (IsHideUIView) UIView::Hide();
    broom_ = targetGO;
    broom_->SetParent(saoBaRotateSlot);
    Tweens::LocalMove(broom_, Vec3{0}, kLineUpTime);
    MyPennock::Run(kLineUpTime, {this, &SaoBaAnim::Sweep});
}

void SaoBaAnim::Sweep() {
    if (boQi) Tweens::Move(boQi, boQiPos->Position(), kDustpanTime);
    if (saoBaPos) Tweens::Move(saoBaRotateSlot, saoBaPos->Position(), kSweepTime).SetEasing(Easing::Linear);
    for (int stroke = 0; stroke < kStrokes; ++stroke)
        MyPennock::Run(static_cast<float>(stroke) * kStrokeTime, {this, &SaoBaAnim::RotateOneTime});
    MyPennock::Run(kSweepTime - kLitterFadeTime, {this, [this] { HideGarbage(lajiArray); }});
    MyPennock::Run(kSweepTime, {this, &SaoBaAnim::Release});
}

void SaoBaAnim::RotateOneTime() {
    // Half the stroke swings out and EndStroke uses the other half to swing back, so the slot is
    // level again when the next stroke begins.
    Tweens::Rotate(saoBaRotateSlot, kSwing, kStrokeTime / 2).OnComplete({this, &SaoBaAnim::EndStroke});
}

void SaoBaAnim::EndStroke() {
    MyPlaySound::Play("shua", 0);
    Tweens::Rotate(saoBaRotateSlot, Vec3{0}, kStrokeTime / 2);
    ParticleManager::Play(saoBaLiZi);
}

void SaoBaAnim::HideGarbage(const Refs<SceneObject>& transforms) {
    for (const Ref<SceneObject>& litter : transforms) MyUGUI::Fade(litter, 0, kLitterFadeTime);
}

void SaoBaAnim::Release() {
    // The field is emptied before the broom is handed back, so a further Release has no broom to
    // return.
    if (const Ref<SceneObject> broom = std::exchange(broom_, nullptr)) HandBack(broom);
    if (IsHideUIView) UIView::Show();
}

}  // namespace shop
