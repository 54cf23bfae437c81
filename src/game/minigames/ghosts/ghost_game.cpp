/*
 * Spawns ghosts from `OnFrame` while the score is short of `scoreMax`, and ends the game once that
 * is reached and the last ghost has gone. A ghost leaves in one of three ways: it crosses and is
 * destroyed, `Attack` sends it swooping, or a hit fades it out and scores. `SpawnGhost` gives the
 * swatter a drop target for each ghost, and `Attack` asks `PetBeAttacked` to take it off again.
 * `Teach` slows time until the swatter is used.
 */
#include "game/minigames/ghosts/ghost_game.h"

#include "foundation/helpers/array_tools.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/hints/guide.h"
#include "ui/animation/looping_anims.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

constexpr float kSwoopTime = 2;
constexpr float kGetAwayFade = 1;
constexpr float kGetAwayTime = 0.6f;

constexpr float kPanelTime = 1;
constexpr float kLessonDelay = 5;
constexpr float kLessonTimeScale = 0.001f;
constexpr float kSpawnInterval = 2;
constexpr int kMostGhosts = 4;
constexpr int kLastScoreToRearm = 9;
constexpr float kBarLingerTime = 1.5f;
constexpr float kFinishInterval = 10;

}  // namespace

void GhostItemCtrl::OnStart() {
    const Refs<SceneObject> looks = before->Children();
    if (looks.empty()) return;
    const Ref<SceneObject> chosen = ArrayTools::GetRandomItem(looks);
    for (const Ref<SceneObject>& look : looks) look->SetActive(look == chosen);
}

void GhostItemCtrl::Play() {
    Swattable::Play();
    if (const Ref<UIMoveAnim> bobbing = Object()->GetInChildren<UIMoveAnim>()) bobbing->Play();
    const auto leave = [this] {
        // A ghost that was hit stays until `BeAttacked` has faded it and counted it.
        if (!isDead) Object()->Destroy();
    };
    moveItem->SetPosition(startPos->Position());
    Tweens::Move(moveItem, endPos->Position(), moveTime).SetEasing(Easing::Linear).OnComplete({this, leave});
    // A ghost going from x = 5 to x = -5 gets a half turn, so that it faces the way it flies.
    display->SetLocalAngles({0, endPos->Position().x > startPos->Position().x ? 0 : 180, 0});
}

void GhostItemCtrl::Attack() {
    if (isDead) return;
    // This looks up the same object that `SpawnGhost` gave to the swatter, so that the two match
    // in the target list.
    Object()->GetInParents<GhostGame>()->PetBeAttacked(Object()->GetInChildren<GhostChuiZiAnim>()->Object());
    // Ends the crossing, which would otherwise destroy the ghost on arrival, even in the middle of
    // its swoop.
    AnimStop();
    MyPlaySound::Play("5鬼魂", 0);
    isActive = false;
    display->SetLocalAngles(Vec3{0});
    movePath->Move();
    MyPennock::Run(kSwoopTime, {this, &GhostItemCtrl::GetAway});
}

void GhostItemCtrl::GetAway() {
    MyUGUI::Fade(Object(), 0, kGetAwayFade);
    // No score is added, so another ghost can take this one's place.
    Object()->Destroy(kGetAwayTime);
}

void GhostGame::Play() {
    score = 0;
    ClearGhosts();
    Object()->Get<ViewItemDisplay>()->Show();
    dragItem->Object()->Get<ViewItemDisplay>()->Show();
    isPlaying = true;
    MyPennock::Run(kPanelTime, {dragItem, &DragItem::Play});
    MyPennock::Run(kLessonDelay, {this, &GhostGame::Teach});
}

void GhostGame::Teach() {
    // With no ghost to swat, nothing would ever bring time back.
    if (!isTeaching || ghostParent->ChildCount() == 0) return;
    Time::SetScale(kLessonTimeScale);
    dragItem->Play();
    Guide::Instance()->CreateAtLoop(dragItem->Object(), ghostParent->Child(0)->Find("moveItem"),
                                    kTeachingHint);
}

void GhostGame::OnFrame() {
    if (!isPlaying) return;
    const bool spawnDue = LimitExec::Instance()->IsUsable("CreateItem", kSpawnInterval, this);
    if (spawnDue && ghostParent->ChildCount() < kMostGhosts && score < scoreMax) SpawnGhost();
    // Ghosts still in the air when the score fills up carry on, and hold the end back until they
    // are gone.
    if (score >= scoreMax && ghostParent->ChildCount() == 0) Finish();
}

void GhostGame::SpawnGhost() {
    const Ref<SceneObject> object =
        GameObjectTools::CreateEntity(ArrayTools::GetRandomItem(ghostPrefabsTran->Children()), ghostParent);
    const Ref<GhostItemCtrl> ghost = object->Get<GhostItemCtrl>();
    ghost->startPos = ArrayTools::GetRandomItem(startPosArray);
    ghost->endPos = ArrayTools::GetRandomItem(endPosArray);
    // Only this ghost's own ends change places, so ghosts cross in both directions.
    if (Random::Game().Int(0, 1) == 0) std::swap(ghost->startPos, ghost->endPos);
    ghost->Play();

    // The list is extended, not replaced, so that ghosts already flying stay targets.
    Refs<SceneObject> targets = dragItem->targetTrans();
    targets.push_back(object->GetInChildren<GhostChuiZiAnim>()->Object());
    dragItem->SetTargetTrans(std::move(targets));
    if (!isTeaching) dragItem->Play();
}

void GhostGame::PetBeAttacked(Ref<SceneObject> ghost) {
    if (score > kLastScoreToRearm) return;
    dragItem->RemoveTarget(ghost);
    dragItem->Play();
}

void GhostGame::Finish() {
    MyPennock::Run(kBarLingerTime, {this, [] { ProgressBar::Instance()->Hide(false); }});
    // Stops `OnFrame` from calling this again on the next frame, even when the check below returns
    // early.
    isPlaying = false;
    if (!LimitExec::Instance()->IsUsable("Finish", kFinishInterval, this)) return;
    finEvent.Raise();
    dragItem->Object()->Get<ViewItemDisplay>()->Hide();
    MyPennock::Run(kPanelTime, {this, [this] {
                                    Object()->Get<ViewItemDisplay>()->Hide();
                                    ClearGhosts();
                                }});
}

void GhostGame::ClearGhosts() {
    ArrayTools::DestoryAllItems(ghostParent->Children());
}

}  // namespace shop
