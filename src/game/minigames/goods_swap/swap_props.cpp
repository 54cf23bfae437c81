/*
 * Animates a dropped piece on its way into a shelf gap or a trash can, and reports it when it
 * arrives. `AnimPlay` takes the piece over and starts the tweens, and a timer of the same length
 * then calls `Settle` or `Swallow`. Scores therefore move when a piece lands, not when the child
 * lets go.
 */
#include "game/minigames/goods_swap/swap_props.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/goods_swap/replenishment_game2.h"
#include "interaction/effects/particle_manager.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

constexpr float kLineUpTime = 0.2f;
constexpr float kFallTime = 1;
constexpr float kBarFillTime = 0.2f;

}  // namespace

void ReplenishmentGoodsItem::ShowNewItem(bool value) {
    imageOld->SetActive(!value);
    imageNew->SetActive(value);
}

void ShelfGap::AnimPlay(Ref<SceneObject> targetGO) {
    TakeItem(targetGO);
    SetInFront(targetGO, true);
    // Goes before the tweens, since the gap's local scale fits the piece only under the same
    // parent.
    targetGO->SetParent(Object()->Parent());
    Tweens::Move(targetGO, Object()->Position(), kLineUpTime);
    // It had the basket's size, and must match its neighbours on the shelf.
    Tweens::Scale(targetGO, Object()->LocalScale(), kLineUpTime);
    MyPennock::Run(kLineUpTime, {this, [this, targetGO] { Settle(targetGO); }});
}

void NewGoodsDisplayAnim3::Settle(Ref<SceneObject> piece) {
    // Takes the gap's own index, so that the piece is layered among its neighbours once it is no
    // longer held in front.
    piece->SetSiblingIndex(Object()->SiblingIndex());
    SetInFront(piece, false);
    ParticleManager::SmallSuccess(Object());
    MyPlaySound::Play("落下", 0);
    ReplenishmentGame2::Instance()->MoveInAddScore(Object());
}

void GoodsBin::AnimPlay(Ref<SceneObject> targetGO) {
    TakeItem(targetGO);
    SetInFront(targetGO, false);
    targetGO->SetParent(slot);
    Tweens::Move(targetGO, startPos->Position(), kLineUpTime);
    MyPennock::Run(kLineUpTime, {this, [this, targetGO] { Swallow(targetGO); }});
}

// The second stage of the throw: after 0.2 seconds to the mouth the piece falls for 1 second, so
// `AddScore` comes about 1.2 seconds after the drop.
void GoodsBin::Swallow(Ref<SceneObject> piece) {
    Tweens::Move(piece, endPos->Position(), kFallTime);
    MyPennock::Run(kFallTime, {this, &GoodsBin::AddScore});
}

void LaJiTongAnim2::Swallow(Ref<SceneObject> piece) {
    MyPlaySound::Play("扔进垃圾箱", 0);
    GoodsBin::Swallow(piece);
}

Ref<DragItem> goods_swap::MakeDraggable(Ref<SceneObject> piece) {
    const Ref<DragItem> item = piece->GetOrAdd<DragItem>();
    item->AddTouchImage();
    item->AddAnimReceiver();
    item->AddActionTrigger();
    return item;
}

bool goods_swap::CountThrow(int& score, int scoreMax) {
    // The first piece brings up the bar. With a `scoreMax` of 4 it then fills to 0.25, and the
    // fourth piece fills it to 1.
    if (score == 0) ProgressBar::Instance()->ShowWithZero();
    ++score;
    ProgressBar::Instance()->UpdateValue(static_cast<float>(score) / static_cast<float>(scoreMax),
                                         kBarFillTime);
    return score >= scoreMax;
}

}  // namespace shop
