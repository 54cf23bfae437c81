/*
 * Decides what happens when goods are dropped, both on a gap in the shelf while restocking and on
 * the wish list while shopping. In both cases `AnimPlay` takes the dropped object, compares its
 * name with what is wanted, and either accepts it or plays the error sound. Restocking goods go
 * back to their table in either case, while bought goods move into the row's slot, where
 * `ShoppingGame` later finds them. `TakenGoods` turns pieces into stored text and back, by
 * `saveKey`.
 */
#include "game/minigames/shopping/shelf_goods.h"

#include <algorithm>

#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/restocking/replenishment_game.h"
#include "game/minigames/shopping/shopping_game.h"
#include "interaction/drag/drag_companions.h"
#include "interaction/effects/particle_manager.h"
#include "platform/core/text_tools.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kRestockItemReturnDelay = 0.1f;
constexpr float kFlightTime = 0.2f;
constexpr float kFadeTime = 0.5f;
constexpr float kRetryDelay = 0.5f;

void ReturnToTable(Ref<SceneObject> restockItem) {
    // Touches are switched on before the check for a `DragItem`, so an object without one gets
    // them back too, but is not moved or started again.
    restockItem->GetOrAdd<AlphaGroup>()->blocksTouches = true;
    const Ref<DragItem> item = restockItem->Get<DragItem>();
    if (!item) return;
    item->BackHomeImmediate();
    ReplenishmentGame::Instance()->ResetItem(item);
    item->Play();
}

}  // namespace

void ShoppingDragItem::OnStart() {
    if (const Ref<DragItem> item = Object()->Get<DragItem>()) item->ShakeWhenDisable = false;
}

void ShoppingDragItem::AnimPlay(Ref<SceneObject> targetGO) {
    TakeItem(targetGO);
    // Two things must hold: this place is a gap, and the dropped goods are of its own kind. Goods
    // dropped on a piece that is still there count as a mistake.
    if (isUsed && targetGO->name == Object()->name) {
        ReplenishmentGame::Instance()->ShowItems(Object()->name);
    } else {
        MyPlaySound::Play("错误音", 0);
    }
    // This runs after a right drop as well as a wrong one, so the same table item can serve for
    // several gaps.
    MyPennock::Run(kRestockItemReturnDelay, {targetGO, [targetGO] { ReturnToTable(targetGO); }});
}

void ShoppingDragItem::SetUsed(bool value) {
    isUsed = value;
    // The piece is faded, not deactivated or destroyed, so it stays in the scene as the gap that
    // `AnimPlay` fills.
    MyUGUI::FadeWithRay(Object(), value ? 0.0f : 1.0f, 0);
}

Ref<SceneObject> ShoppingDragItem::MakeSample(Ref<SceneObject> parent) const {
    const Ref<SceneObject> sample = GameObjectTools::CreateEntity(Object(), parent);
    if (const auto door = sample->Get<DragItemStartCtrl>()) door->DestroyNow();
    sample->Get<ShoppingDragItem>()->SetUsed(false);
    return sample;
}

void ShoppingDragItem::SetOutlined(bool outlined) {
    for (const Ref<Outline>& outline : Object()->GetAllInChildren<Outline>(Inactive::Include)) {
        outline->SetEnabled(outlined);
    }
}

Refs<ShoppingDragItem> TakenGoods::Among(const Refs<ShoppingDragItem>& pieces, const std::string& shelfKey) {
    const std::vector<std::string> keys = Split(Prefs::GetText(shelfKey), ",");
    Refs<ShoppingDragItem> taken;
    for (const Ref<ShoppingDragItem>& piece : pieces) {
        // The stored text ends in a comma, so splitting it may give an empty last entry. Without
        // the first test a piece with no key could match that entry and vanish from the shelf.
        if (!piece->saveKey.empty() && std::ranges::count(keys, piece->saveKey) > 0) taken.push_back(piece);
    }
    return taken;
}

std::string TakenGoods::ListOf(const Refs<ShoppingDragItem>& pieces) {
    std::string list;
    for (const Ref<ShoppingDragItem>& piece : pieces) {
        if (piece->saveKey.empty()) {
            // A piece without a key is logged and left out, so the next load shows it on the shelf
            // again.
            Log::Error("缺少saveKey");
        } else {
            // The comma follows the last key too: keys a and b give "a,b,". `ShoppingGame::Save`
            // relies on this when it joins two lists.
            list += piece->saveKey + ",";
        }
    }
    return list;
}

void ShoppingBasketCtrl::OnStart() {
    shoppingGame = Object()->GetInParents<ShoppingGame>();
}

void ShoppingBasketCtrl::AnimPlay(Ref<SceneObject> targetGO) {
    TakeItem(targetGO);
    // This has to come before `Accept`, because `BuyItem` counts down without checking that any
    // are still wanted. It asks about the kind, not about this row; `ArmGoods` is what points each
    // listed kind at its own row.
    if (shoppingGame->ItemCheck(targetGO->name)) {
        Accept(targetGO);
    } else {
        Refuse(targetGO);
    }
}

void ShoppingBasketCtrl::Accept(Ref<SceneObject> piece) {
    shoppingGame->BuyItem(piece->name);
    SetInFront(piece, false);
    // The piece joins the slot at once, before its flight ends, and is later faded but not
    // removed. `BoughtPieces` finds the purchases by searching the slots, so a piece outside them
    // would not be recorded.
    piece->SetParent(slot);
    Tweens::Move(piece, slot->Position(), kFlightTime);
    MyPennock::Run(kFlightTime, {this, [this, piece] {
                                     MyPlaySound::Play("click_btn", 0);
                                     MyUGUI::Fade(piece, 0, kFadeTime);
                                     ParticleManager::SmallSuccess(slot);
                                 }});
}

void ShoppingBasketCtrl::Refuse(Ref<SceneObject> piece) {
    MyPlaySound::Play("错误音", 0);
    // Without a slot, this stands for the whole list, every row of which shakes its head.
    if (slot) {
        MyUGUI::PunchRotation(Object(), MyUGUI::kHeadShake);
    } else {
        for (const Ref<RequirementDisplayItem>& row : shoppingGame->requirementDisplayItems) {
            if (row->Object()->IsActive()) MyUGUI::PunchRotation(row->Object(), MyUGUI::kHeadShake);
        }
    }
    piece->GetOrAdd<AlphaGroup>()->blocksTouches = true;
    const Ref<DragItem> item = piece->Get<DragItem>();
    if (!item) return;
    item->BackHome();
    // Half a second after being sent home, the piece is aimed at this target again and can have
    // another try.
    MyPennock::Run(kRetryDelay, {this, [this, item] {
                                     item->ChangeTarget(Object());
                                     item->Play();
                                 }});
}

}  // namespace shop
