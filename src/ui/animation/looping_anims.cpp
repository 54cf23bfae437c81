/*
 * Keeps objects hopping, breathing, spinning, swaying, rocking or fading. Most loops are chains of
 * single tweens: a leg's completion starts the opposite leg, which lets each leg draw a new random
 * duration where a range is given. The handle of the running leg is kept so that a new start or a
 * stop can end it first. `UIRotate` differs, using one endlessly looping tween and stopping all
 * tweens of its object.
 */
#include "ui/animation/looping_anims.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

float Between(float min, float max) {
    return Random::Cosmetic().Float(min, max);
}

}  // namespace

void UIAnimBase::OnStart() {
    Init();
    if (autoStart) Play();
}

void UIJumpAnim::OnStart() {
    if (autoStart) Play();
}

void UIJumpAnim::Play() {
    // `Jump` takes the present position as its landing point. The running hop is therefore brought
    // to its end first; starting in mid-air would raise the resting place with every interrupted
    // hop.
    jump_.Stop(StopAt::End);
    if (!jumpSoundName.empty()) MyPlaySound::Play(jumpSoundName, 0);
    Jump().OnComplete({this, &UIJumpAnim::Land});
}

// Sets no completion, so `Land` does not run: the hop neither repeats nor lets off the effect.
void UIJumpAnim::PlayOneTime() {
    jump_.Stop();
    Jump();
}

Tween UIJumpAnim::Jump() {
    const float duration = Between(durationMin, durationMax);
    return jump_ = Tweens::LocalJump(Object(), Object()->LocalPosition(), jumpPower, 1, duration);
}

void UIJumpAnim::Land() {
    if (isLoop) Play();
    if (!startLiZiPrefab) return;
    // The effect hangs from the grandparent, so it does not hop along with the object. With a
    // prefab set, the object needs two levels of parents and `liZiExportPos` must be set too.
    const Ref<SceneObject> puff =
        GameObjectTools::CreateEntity(startLiZiPrefab, Object()->Parent()->Parent());
    puff->SetPosition(liZiExportPos->Position());
    puff->Get<ParticleSystem>()->Play();
    // An endless loop would otherwise pile up spent effects.
    constexpr float kPuffLife = 10;
    puff->Destroy(kPuffLife);
}

void UIScaleAnim::OnStart() {
    if (autoStart) Play();
}

void UIScaleAnim::Breathe(bool in) {
    // Has no loop switch and goes on until `Stop`, whose own leg to scale 1 has no completion and
    // so ends the chain.
    ScaleTo(in ? scaleMax : scaleMin).OnComplete({this, [this, in] { Breathe(!in); }});
}

Tween UIScaleAnim::ScaleTo(Vec3 scale) {
    leg_.Stop();
    return leg_ = Tweens::Scale(Object(), scale, Between(durationMin, durationMax)).SetEasing(ease);
}

void UIRotate::OnStart() {
    if (AutoStart) PlayAnim();
}

void UIRotate::PlayAnim() {
    Stop();
    const float angle = Object()->LocalAngles().z;
    // Keeps only the z angle; any tilt about x or y is cleared.
    Object()->SetLocalAngles({0, 0, angle});
    // Each round goes on from where the last one ended. From 0 with `offsetZ` at 30, the targets
    // are -30, -60, -90 and so on.
    Tweens::LocalRotate(Object(), {0, 0, angle - offsetZ}, m_duration, Turn::Full)
        .SetEasing(Easing::Linear)
        .SetLoops(Tween::kForever, LoopMode::Incremental);
}

void UIRotate::SetSpeedAndRestart(float degrees) {
    offsetZ = degrees;
    PlayAnim();
}

void UIMoveAnim::OnStart() {
    // Drops a pose taken by an earlier call to `Play` or `BackDefPos`, so the rest is where the
    // object stands when it starts.
    rest_->reset();
    Rest();
    if (AutoStart) Play();
}

// A fresh copy may be told to play before it has started.
const UIMoveAnim::Pose& UIMoveAnim::Rest() {
    if (!*rest_) *rest_ = Pose{Object()->LocalPosition(), Object()->LocalAngles()};
    return **rest_;
}

void UIMoveAnim::Play() {
    Stop();
    // The axes have separate tweens and durations, so they drift in and out of step. An offset of
    // 0 leaves its axis alone.
    if (OffsetY != 0) Bob(StartTop);
    if (OffsetX != 0) Sway(StartLeft);
}

void UIMoveAnim::Stop() {
    legX_.Stop();
    legY_.Stop();
}

void UIMoveAnim::BackDefPos() {
    Object()->SetLocalPosition(Rest().position);
}

void UIMoveAnim::Bob(bool toStart) {
    // Measured from the rest pose and not from the present height, so errors do not add up. A rest
    // of 100 and an `OffsetY` of 25 give 125 and 75 in turn.
    const float y = Rest().position.y + (toStart ? OffsetY : -OffsetY);
    legY_ = Tweens::LocalMoveY(Object(), y, Between(timeMin, timeMax)).SetEasing(Easing::Linear);
    legY_.OnComplete({this, [this, toStart] {
                          if (isLoop) Bob(!toStart);
                      }});
}

void UIMoveAnim::Sway(bool toStart) {
    // The half turn is added to the resting angles, so repeated turns do not accumulate.
    if (turnChangeAngle) Object()->SetLocalAngles(Rest().angles + Vec3{0, toStart ? 0 : 180, 0});
    const float x = Rest().position.x + (toStart == StartLeft ? -OffsetX : OffsetX);
    legX_ = Tweens::LocalMoveX(Object(), x, Between(timeMin, timeMax)).SetEasing(Easing::Linear);
    legX_.OnComplete({this, [this, toStart] {
                          if (isLoop) Sway(!toStart);
                      }});
}

void UIMoveAnim2::OnStart() {
    if (AutoStart) Play();
}

void UIMoveAnim2::Go(bool toFirst) {
    leg_.Stop();
    leg_ = Tweens::AnchoredMove(Object(), toFirst ? AnchorPos1 : AnchorPos2, Between(timeMin, timeMax));
    leg_.SetEasing(Easing::Linear);
    leg_.OnComplete({this, [this, toFirst] {
                         if (isLoop) Go(!toFirst);
                     }});
}

void UILoopRotateAnim::OnStart() {
    restAngles_ = Object()->LocalAngles();
    if (AutoStart) Play();
}

void UILoopRotateAnim::PlayOneTime() {
    // `TurnTo` has no completion of its own, so the second turn ends the sequence. Each of the two
    // turns draws its own delay.
    TurnTo(angle1).OnComplete({this, [this] { TurnTo(angle2); }});
}

void UILoopRotateAnim::Rock(bool toFirst) {
    TurnTo(toFirst ? angle1 : angle2).OnComplete({this, [this, toFirst] { Rock(!toFirst); }});
}

Tween UILoopRotateAnim::TurnTo(Vec3 angles) {
    leg_.Stop();
    const float duration = m_duration == 0 ? Between(durationMin, durationMax) : m_duration;
    return leg_ = Tweens::LocalRotate(Object(), angles, duration).SetDelay(Between(delayMin, delayMax));
}

void UIFadeAnim::OnStart() {
    if (AutoStart) Fade();
}

void UIFadeAnim::Fade() {
    FadeTo(false, StopAt::End).SetEasing(Easing::Linear);
}

void UIFadeAnim::Show() {
    FadeTo(true, StopAt::End).SetEasing(Easing::Linear);
}

void UIFadeAnim::AnimPlay() {
    FadeTo(false, StopAt::Here);
}

// `runningLeg` decides where an interrupted fade is left before the new one begins. After a
// looping `AnimPlay` the chain goes on through `Show` and `Fade`, so only its first leg differs in
// easing.
Tween UIFadeAnim::FadeTo(bool shown, StopAt runningLeg) {
    leg_.Stop(runningLeg);
    leg_ = MyUGUI::Fade(Object(), shown ? valueMax : valueMin, duration);
    return leg_.OnComplete({this, [this, shown] {
                                // Read when the leg ends, so clearing `isLoop` lets the running
                                // fade finish and then rests there.
                                if (isLoop) shown ? Fade() : Show();
                            }});
}

}  // namespace shop
