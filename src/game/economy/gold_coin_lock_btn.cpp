/*
 * Keeps a wardrobe item covered by a price overlay until its key is among the bought clothes. On
 * creation the key is settled first, then looked up in the manager, and the overlay is made if the
 * item is still locked. Paying takes the coins, records the key, removes the overlay and makes the
 * item usable.
 */
#include "game/economy/gold_coin_lock_btn.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/supermarket_game_manager.h"
#include "interaction/effects/particle_manager.h"
#include "ui/pointer_relays.h"

namespace shop {

void GoldCoinLockBtn::OnCreate() {
    if (key.empty()) {
        std::string ancestors;
        for (auto above = Object()->Parent(); above; above = above->Parent())
            ancestors.insert(0, above->name + "_");
        // The parents are put in front one by one, so the outermost comes first. Hat under Root
        // and Shelf in scene Hall gives Hall_Root_Shelf__Hat. Renaming or moving any of them
        // changes the key, and an earlier purchase is no longer found.
        key = Format("{}_{}_{}", Scene::Name(), ancestors, Object()->name);
    }
    Load();
    if (!isUnlock) Create();
}

void GoldCoinLockBtn::OnStart() {
    // Create leaves the item usable through Clear, so the locking itself comes here, a moment
    // later.
    if (!isUnlock) CallLater(0.1f, &GoldCoinLockBtn::BtnDisable);
}

void GoldCoinLockBtn::Load() {
    isUnlock = SupermarketGameManager::Instance()->IsDressUpItemUnLock(key);
}

void GoldCoinLockBtn::Create() {
    // Removes an overlay from an earlier call, so that two never lie on one item.
    Clear();
    if (!btnPrefab) btnPrefab = Resources::Load("GoldCoinLockBtnPrefab");
    btnEntity = GameObjectTools::CreateEntity(btnPrefab, Object());
    btnEntity->SetSize(Object()->Size());
    btnEntity->GetOrAdd<Button>()->onClick.Add({this, &GoldCoinLockBtn::LockBtnClick});
    if (const Ref<Text> price = btnEntity->GetInChildren<Text>()) price->text = std::to_string(coinSpend);
}

void GoldCoinLockBtn::Clear() {
    if (btnEntity) btnEntity->Destroy();
    SetItemUsable(true);
}

void GoldCoinLockBtn::LockBtnClick() {
    // A second tap after the purchase must not be charged.
    if (isUnlock) return;
    const auto day = SupermarketGameManager::Instance();
    if (!day->IsGoldCoinsEnough(coinSpend)) {
        MyPlaySound::PlayDef(SoundName::Btn, 0);
        return;
    }
    day->GoldReduce(coinSpend);
    Save();
    // A purchase made at once must not be locked again by the call that the start has left pending.
    isUnlock = true;
    CancelTimedCalls();
    Clear();
    ParticleManager::SmallSuccess(Object());
    MyPlaySound::Play("shouyin", 0);
}

void GoldCoinLockBtn::Save() {
    SupermarketGameManager::Instance()->AddDressUpKey(key);
}

void GoldCoinLockBtn::SetItemUsable(bool usable) {
    if (const auto button = Object()->Get<Button>()) button->SetEnabled(usable);
    if (const auto press = Object()->Get<PointerDown>()) press->SetEnabled(usable);
}

}  // namespace shop
