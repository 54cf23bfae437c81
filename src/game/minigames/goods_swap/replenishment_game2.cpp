/*
 * Runs a shelf swap in two phases: stale pieces go into the can, then fresh ones go from the
 * basket to the gaps. `Init` picks the places and makes the pieces of both phases up front, so
 * `Play` has to come after it. The can's `AddScoreEvent` drives the first count and
 * `NewGoodsDisplayAnim3` the second, and both run up to `scoreMax`. The phases hand over through
 * `MyPennock` timers, and a phase whose flag is off is passed over.
 */
#include "game/minigames/goods_swap/replenishment_game2.h"

#include "foundation/helpers/array_tools.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "game/minigames/cheer.h"
#include "interaction/drag/drag_guides.h"
#include "ui/my_ugui.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

using namespace goods_swap;

constexpr int kMostPlaces = 4;
constexpr float kFullBarTime = 0.5f;
constexpr float kLastCheerTime = 1.2f;

// Leaves the item unplayed; `ArmStalePieces` or `ArmFreshPieces` calls its `Play` once the phase's
// panel has come up.
void MakeDraggableTo(Ref<SceneObject> piece, Ref<SceneObject> target) {
    const Ref<DragItem> item = MakeDraggable(piece);
    item->dragStartSound = "click_btn";
    item->ChangeTarget(target);
    item->ForgiveDropsOn(target);
}

}  // namespace

void ReplenishmentGame2::OnStart() {
    // Once every other start hook has had its say about the shelf.
    MyPennock::Run(0.001f, {this, &ReplenishmentGame2::Init});
}

void ReplenishmentGame2::Init() {
    // A cleaning game on the same object is sent "Init" too; a second round would copy the copies.
    if (scoreMax > 0) return;

    allTargets.clear();
    for (const auto& place : targetParent->GetAllInChildren<ReplenishmentGoodsItem>())
        allTargets.push_back(place->Object());
    const Refs<SceneObject> chosen = ArrayTools::GetRandomItem(allTargets, kMostPlaces);
    // Counts what came back rather than `kMostPlaces`, so with three places chosen the third piece
    // ends a phase.
    scoreMax = static_cast<int>(chosen.size());

    for (const Ref<SceneObject>& place : chosen) {
        place->GetOrAdd<NewGoodsDisplayAnim3>();
        // A phase that is off gets null entries, hence the test before `PutInBasket`. The arming
        // loops go without one, as they are reached only through their own phase.
        oldDragItems.push_back(isMoveOut ? MakeStalePiece(place) : nullptr);
        newDragItems.push_back(isMoveIn ? MakeFreshPiece(place) : nullptr);
        // Comes last, because both pieces are copied from the place while it can still be seen.
        MyUGUI::FadeImmediate(place, 0);
    }
    for (const Ref<SceneObject>& piece : newDragItems) {
        if (piece) PutInBasket(piece);
    }
}

Ref<SceneObject> ReplenishmentGame2::MakeStalePiece(Ref<SceneObject> place) const {
    const Ref<SceneObject> piece = place->Copy(place->Parent());
    // With the place at index 3 the copy goes to 4, right after it, and so is drawn over it but
    // not over later neighbours.
    piece->SetSiblingIndex(place->SiblingIndex() + 1);
    MakeDraggableTo(piece, laJiTongTarget);
    piece->Get<ReplenishmentGoodsItem>()->ShowNewItem(false);
    return piece;
}

Ref<SceneObject> ReplenishmentGame2::MakeFreshPiece(Ref<SceneObject> place) const {
    const Ref<SceneObject> piece = GameObjectTools::CreateEntity(place, Object());
    MakeDraggableTo(piece, place);
    return piece;
}

void ReplenishmentGame2::PutInBasket(Ref<SceneObject> piece) {
    // Pieces of one name share a row: the first makes it with a count of 1, the second raises that
    // to 2.
    Ref<RequirementDisplayItem2> row = RowOf(piece->name);
    if (row) {
        row->UpdateNum(row->num + 1);
    } else {
        row = GameObjectTools::CreateEntity(itemPrefab, content)->Get<RequirementDisplayItem2>();
        dragSlotList.push_back(row);
        row->Init(piece, 1);
    }
    row->AddDragItem(piece);
}

Ref<RequirementDisplayItem2> ReplenishmentGame2::RowOf(const std::string& key) const {
    for (const Ref<RequirementDisplayItem2>& row : dragSlotList) {
        if (row->key == key) return row;
    }
    return {};
}

void ReplenishmentGame2::Play() {
    if (isMoveOut) {
        MoveOutGameStart();
    } else {
        MoveInGameStart();
    }
}

void ReplenishmentGame2::MoveOutGameStart() {
    // Adds a listener at each call, so starting this phase twice would count every thrown piece
    // twice.
    laJiTongTarget->Get<LaJiTongAnim2>()->AddScoreEvent.Add({this, &ReplenishmentGame2::MoveOutAddScore});
    laJiTongView->Show();
    MyPennock::Run(kPanelTime, {this, &ReplenishmentGame2::ArmStalePieces});
}

void ReplenishmentGame2::ArmStalePieces() {
    for (const Ref<SceneObject>& piece : oldDragItems) {
        piece->Get<DragItem>()->Play();
        piece->GetOrAdd<DragItemGuide3>();
    }
}

void ReplenishmentGame2::MoveOutAddScore() {
    if (!CountThrow(moveOutScore, scoreMax)) return;
    // Leaves the bar time to fill to its end before it is hidden.
    MyPennock::Run(kFullBarTime, {this, [this] {
                                      ProgressBar::Instance()->Hide(false);
                                      MoveOutGameOver();
                                  }});
}

void ReplenishmentGame2::MoveOutGameOver() {
    laJiTongView->Hide();
    Cheer();
    MyPennock::Run(kPanelTime, {this, &ReplenishmentGame2::MoveInGameStart});
}

void ReplenishmentGame2::MoveInGameStart() {
    // `Play` comes straight here when `isMoveOut` is off, so with both flags off the game finishes
    // at once.
    if (!isMoveIn) {
        Finish();
        return;
    }
    lanZiView->Show();
    for (const Ref<SceneObject>& piece : newDragItems) MyUGUI::FadeImmediate(piece, 1);
    MyPennock::Run(kPanelTime, {this, &ReplenishmentGame2::ArmFreshPieces});
}

void ReplenishmentGame2::ArmFreshPieces() {
    for (const Ref<SceneObject>& piece : newDragItems) {
        const Ref<DragItem> item = piece->Get<DragItem>();
        item->Trigger()->guideTypeIsHand = true;
        item->Play();
    }
}

// `itemTran` is the gap, not the piece that landed in it, so the row is found by a name the two
// must share. Without a matching row the piece still counts.
void ReplenishmentGame2::MoveInAddScore(Ref<SceneObject> itemTran) {
    if (const Ref<RequirementDisplayItem2> row = RowOf(itemTran->name)) row->NumReduce(1);
    if (++moveInScore < scoreMax) return;
    lanZiView->Hide();
    Cheer();
    MyPennock::Run(kLastCheerTime, {this, &ReplenishmentGame2::Finish});
}

}  // namespace shop
