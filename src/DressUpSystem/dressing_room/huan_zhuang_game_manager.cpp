/*
 * Starts the wardrobe, wires the room's two buttons and copies the look into the day's save. Both
 * buttons end in `SaveLook`, and `Finish` calls it before it asks for the next scene.
 */
#include "DressUpSystem/dressing_room/huan_zhuang_game_manager.h"

#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "foundation/saving/display_sl.h"
#include "game/day/supermarket_game_manager.h"
#include "game/economy/gold_coin_display.h"

namespace shop {

void HuanZhuangGameManager::OnStart() {
    nextBtn->onClick.Add({this, &HuanZhuangGameManager::Finish});
    GoldCoinDisplay::Instance()->UpdateValue(false);
    mapBtn->onClick.Add({this, &HuanZhuangGameManager::SaveLook});
}

void HuanZhuangGameManager::Play() {
    dressUpSystem->Play();
}

void HuanZhuangGameManager::SaveLook() {
    displaySL->Save();
    const auto day = SupermarketGameManager::Instance();
    // Taken after `displaySL->Save()` and assigned before `Save2`, so that the day stores the
    // present look.
    day->dressUpSaveData = displaySL->GetSaveList();
    day->Save2();
}

void HuanZhuangGameManager::Finish() {
    SaveLook();
    SceneLoader::Load("Map");
    finEvent.Raise();
}

}  // namespace shop
