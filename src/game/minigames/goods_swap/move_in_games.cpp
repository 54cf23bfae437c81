/*
 * Both games pair each draggable with its place, show the basket, and arm the pieces once the
 * panel has had time to open. A filled gap runs `Settle`, waits a second, and reports through
 * `Score` to its own game's `AddScore`. The first game then looks at whether the basket is empty,
 * while the second counts up to `scoreMax`.
 */
#include "game/minigames/goods_swap/move_in_games.h"

#include <algorithm>

#include "foundation/helpers/array_tools.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

using namespace goods_swap;

constexpr int kMostPlaces = 8;
constexpr float kScoreDelay = 1;

}  // namespace

void NewGoodsMoveInGame::Init() {
    for (const Ref<DragItem>& item : dragItems) {
        const auto place = std::ranges::find(targets, item->Object()->name,
                                             [](Ref<SceneObject> target) { return target->name; });
        // An item with no place of its name keeps whatever target it had.
        if (place == targets.end()) continue;
        (*place)->GetOrAdd<NewGoodsDisplayAnim>();
        item->ChangeTarget(*place);
    }
}

void NewGoodsMoveInGame::Play() {
    lanZiView->Show();
    for (const Ref<DragItem>& item : dragItems) MyPennock::Run(kPanelTime, {item, &DragItem::Play});
}

void NewGoodsMoveInGame::AddScore() {
    // An item in the child's hand has left the basket too, but is not on the shelf yet.
    const bool carrying = std::ranges::any_of(
        dragItems, [](Ref<DragItem> item) { return item && item->isPickUp && !item->isInAction; });
    if (content->ChildCount() == 0 && !carrying) Finish();
}

void NewGoodsMoveInGame2::Init() {
    // A second round would pack the basket twice.
    if (!dragItems.empty()) return;

    allTargets.clear();
    for (const auto& place : targetParent->GetAllInChildren<NewGoodsItem>())
        allTargets.push_back(place->Object());
    for (const Ref<SceneObject>& place : ArrayTools::GetRandomItem(allTargets, kMostPlaces)) {
        // Added before the copy is made, so the copy carries it too; `MoveInGap::OnStart` tells
        // the two apart by the `DragItem`.
        place->GetOrAdd<NewGoodsDisplayAnim2>();
        dragItems.push_back(GameObjectTools::CreateEntity(place, content));
        MakeDraggable(dragItems.back())->ChangeTarget(place);
    }
    // Taken from what was packed: with five pieces in the basket, the fifth score ends the game.
    scoreMax = static_cast<int>(dragItems.size());
}

void NewGoodsMoveInGame2::Play() {
    lanZiView->Show();
    for (const Ref<SceneObject>& piece : dragItems) {
        // A copy of a place that was already hidden may be invisible too, so each piece is shown
        // here.
        MyUGUI::FadeImmediate(piece, 1);
        MyPennock::Run(kPanelTime, {piece->Get<DragItem>(), &DragItem::Play});
    }
}

void NewGoodsMoveInGame2::AddScore() {
    if (++score >= scoreMax) Finish();
}

void MoveInGap::OnStart() {
    // A basket's copy of the place has this component too, and may have been shown already.
    if (!Object()->Get<DragItem>()) MyUGUI::FadeImmediate(Object(), 0);
}

void MoveInGap::Settle(Ref<SceneObject>) {
    ParticleManager::SmallSuccess(Object());
    MyPlaySound::SmallSuccess();
    MyPennock::Run(kScoreDelay, {this, &MoveInGap::Score});
}

}  // namespace shop
