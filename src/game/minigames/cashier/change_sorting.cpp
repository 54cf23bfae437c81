/*
 * Splits the amount paid into notes, lets them be dragged to their slots and credits the takings
 * after the last one. Play creates the notes and aims each at the slot that shares its name. A
 * slot that receives a note reports through Count to AddScore on the game among its parents, which
 * compares score with the dragItemCount set by Play.
 */
#include "game/minigames/cashier/change_sorting.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/supermarket_game_manager.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

constexpr float kSettleTime = 0.2f;
constexpr float kNoteFadeTime = 0.5f;
constexpr float kBarTime = 0.2f;
constexpr float kFullBarTime = 0.5f;

// Trades one bigger note for its worth in smaller ones, provided there are none of the smaller and
// at least one bigger. The total stays the same.
void BreakIfMissing(int& smaller, int& bigger, int pieces) {
    if (smaller > 0 || bigger < 1) return;
    --bigger;
    smaller = pieces;
}

}  // namespace

Notes Notes::For(int amount) {
    Notes notes{amount / 20, amount % 20 / 10, amount % 10 / 5, amount % 5};
    // Going from large to small lets a freshly broken note feed the next break. For 40, the counts
    // 2, 0, 0, 0 become 1, 2, 0, 0, then 1, 1, 2, 0 and finally 1, 1, 1, 5, which is still 40.
    BreakIfMissing(notes.tens, notes.twenties, 2);
    BreakIfMissing(notes.fives, notes.tens, 2);
    BreakIfMissing(notes.ones, notes.fives, 5);
    return notes;
}

void LingQianGuiLeiGame::Play() {
    const auto [twenties, tens, fives, ones] = Notes::For(golds);
    dragItemCount = twenties + tens + fives + ones;
    // Without notes no slot would ever call AddScore, so the game has to end here.
    if (dragItemCount <= 0) {
        Finish();
        return;
    }
    for (const auto& [prefab, count] : {std::pair{gold20Prefab, twenties}, std::pair{gold10Prefab, tens},
                                        std::pair{gold5Prefab, fives}, std::pair{gold1Prefab, ones}}) {
        for (int made = 0; made < count; ++made) CreateEntity(prefab);
    }
    for (const Ref<DragItem>& note : dragPack->GetAllInChildren<DragItem>()) {
        AimAtItsSlot(note);
        note->Play();
    }
    Object()->Get<ViewItemDisplay>()->Show();
    MyPlaySound::Play("收银1", 0);
}

void LingQianGuiLeiGame::CreateEntity(Ref<SceneObject> prefab) {
    GameObjectTools::CreateEntity(prefab, dragPack)
        ->SetAnchoredPosition({Random::Game().Int(-30, 29), Random::Game().Int(-40, 39)});
}

void LingQianGuiLeiGame::AimAtItsSlot(Ref<DragItem> note) const {
    for (const Ref<LingQianAnim>& slot : targetPack->GetAllInChildren<LingQianAnim>()) {
        // The first slot with the same name wins, and a note that matches none keeps the target it
        // had.
        if (slot->Object()->name != note->Object()->name) continue;
        note->ChangeTarget(slot->Object());
        return;
    }
}

void LingQianGuiLeiGame::AddScore() {
    const Ref<ProgressBar> bar = ProgressBar::Instance();
    if (score == 0) bar->ShowWithZero();
    ++score;
    bar->UpdateValue(static_cast<float>(score) / static_cast<float>(dragItemCount), kBarTime);
    if (score < dragItemCount) return;
    // The bar takes kBarTime to fill, so hiding it after the longer kFullBarTime leaves it full
    // for 0.3 seconds.
    MyPennock::Run(kFullBarTime, {bar, [bar] { bar->Hide(false); }});
    Finish();
}

void LingQianGuiLeiGame::Finish() {
    MyPlaySound::Play("收银1", 0);
    // The takings are credited before finEvent is raised, so its listeners run after the money has
    // been added.
    SupermarketGameManager::Instance()->EarnGoldAdd(golds);
    Object()->Get<ViewItemDisplay>()->Hide(true);
    finEvent.Raise();
}

void LingQianAnim::AnimPlay(Ref<SceneObject> targetGO) {
    TakeItem(targetGO);
    SetInFront(targetGO, true);
    // With the slot as parent, local zero is the slot's own position, which is where the slide
    // must end.
    targetGO->SetParent(slot);
    Tweens::LocalMove(targetGO, Vec3{0}, kSettleTime);
    MyPennock::Run(kSettleTime, {this, [this, targetGO] { Count(targetGO); }});
}

void LingQianAnim::Count(Ref<SceneObject> note) {
    MyUGUI::Fade(note, 0, kNoteFadeTime);
    ParticleManager::SmallSuccess(note);
    MyPlaySound::SmallSuccess();
    Object()->GetInParents<LingQianGuiLeiGame>()->AddScore();
}

}  // namespace shop
