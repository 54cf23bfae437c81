/*
 * Carries a hit from the drop of the swatter to the progress bar. `AnimPlay` halts the creature
 * and takes the swatter into the slot, `Swing` turns the slot, and `Strike` calls `BeAttacked`,
 * which ends in the game's `AddScore`. Creature and game are found by searching upwards, so the
 * steps rely on how the objects are nested.
 */
#include "game/minigames/ghosts/swatting.h"

#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/cleaning/fly_game.h"
#include "game/minigames/ghosts/ghost_game.h"
#include "interaction/effects/reward_stars.h"
#include "interaction/hints/guide.h"
#include "ui/animation/looping_anims.h"
#include "ui/my_ugui.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

/// The bar waits for the reward star.
constexpr float kBarDelay = 2.5f;
constexpr float kBarTime = 0.2f;
constexpr float kBuzzInterval = 1;
constexpr float kVanishTime = 1;

constexpr float kAimTime = 0.1f;
constexpr Vec3 kRaisedAngles{0, 0, -30};
constexpr float kRaiseTime = 0.2f;
constexpr float kStrikeTime = 0.1f;
constexpr float kSwingTime = 0.5f;

}  // namespace

void SwattingGame::AddScore() {
    Guide::Instance()->Cancel(kTeachingHint);
    Time::SetScale(1);
    if (score == 0) ProgressBar::Instance()->ShowWithZero();
    Log::Info(std::to_string(++score));
    MyPennock::Run(kBarDelay, {this, &SwattingGame::ShowScore});
}

void SwattingGame::ShowScore() {
    // Reads the score when it runs: after hits at 0 s and 1 s with a `scoreMax` of 4, the first
    // update already shows 2 / 4 = 0.5.
    ProgressBar::Instance()->UpdateValue(static_cast<float>(score) / static_cast<float>(scoreMax), kBarTime);
}

void SwattingGame::GhostBeAttackedEffect(Ref<SceneObject> ghost) {
    MarkDisplayEffect::Instance()->Create(ghost->Position(), markEffectEndPos, 1);
}

void Swattable::OnFrame() {
    if (isActive && !isDead && LimitExec::Instance()->IsUsable("Sound", kBuzzInterval, this))
        MyPlaySound::Play("苍蝇嗡", 0);
}

void Swattable::Play() {
    isActive = true;
    isDead = false;
}

void Swattable::AnimStop() {
    if (const Ref<UIMoveAnim> bobbing = Object()->GetInChildren<UIMoveAnim>()) bobbing->Stop();
    Tween::StopAll(moveItem);
}

void Swattable::BeAttacked() {
    // Set before the fade, so that a ghost can't start an attack during its last second.
    isDead = true;
    MyUGUI::Fade(Object(), 0, kVanishTime);
    MyPlaySound::Play("打鬼", 0);
    // Looked up and kept now, because the score is added after this object is destroyed.
    const Ref<SwattingGame> game = Object()->GetInParents<SwattingGame>();
    game->GhostBeAttackedEffect(moveItem);
    MyPennock::Run(kVanishTime, {this, [this, game] {
                                     Object()->Destroy();
                                     game->AddScore();
                                 }});
}

void GhostChuiZiAnim::AnimPlay(Ref<SceneObject> targetGO) {
    // At full speed the lesson's hint would come back on every frame.
    Guide::Instance()->Cancel(SwattingGame::kTeachingHint);
    Guide::Instance()->End();
    if (const Ref<Swattable> victim = Object()->GetInParents<Swattable>()) victim->AnimStop();
    // A fly turns round as it goes, and must not mirror the swatter.
    if (Object()->GetInParents<CangYingItem>()) Object()->SetAngles(Vec3{0});

    SetInFront(targetGO, true);
    // Below the slot, a local move and turn to zero bring the swatter exactly onto it, and the
    // swing then carries it along.
    targetGO->SetParent(slot);
    Tweens::LocalMove(targetGO, Vec3{0}, kAimTime);
    Tweens::LocalRotate(targetGO, Vec3{0}, kAimTime);
    // Ends the slow motion; the flag below keeps a lesson that is still waiting from starting.
    Time::SetScale(1);
    GhostGame::Instance()->isTeaching = false;
    MyPennock::Run(kAimTime, {this, [this, targetGO] { Swing(targetGO->Get<DragItem>()); }});
}

void GhostChuiZiAnim::Swing(Ref<DragItem> swatter) {
    const auto comeDown = [this] { Tweens::LocalRotate(slot, Vec3{0}, kStrikeTime); };
    Tweens::LocalRotate(slot, kRaisedAngles, kRaiseTime).OnComplete({this, comeDown});
    // The blow lands at 0.2 + 0.1 = 0.3 s, when the slot is down again. The swatter gets
    // `ContinueCtrl` at 0.5 s, before the creature is destroyed at 1.3 s.
    MyPennock::Run(kRaiseTime + kStrikeTime, {this, &GhostChuiZiAnim::Strike});
    MyPennock::Run(kSwingTime, {swatter, &DragItem::ContinueCtrl});
}

void GhostChuiZiAnim::Strike() {
    MyPlaySound::Play("苍蝇拍", 0);
    if (const Ref<Swattable> victim = Object()->GetInParents<Swattable>()) victim->BeAttacked();
}

}  // namespace shop
