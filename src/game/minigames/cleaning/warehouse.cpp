/*
 * Chains mopping, vacuuming and the goods swap through their finish events, then loads the map.
 * Both tools are shown from the start, though the vacuum cleaner plays only after the mop is done.
 */
#include "game/minigames/cleaning/warehouse.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/supermarket_game_manager.h"
#include "interaction/effects/particle_manager.h"

namespace shop {
namespace {

constexpr float kCheerTime = 3;

}  // namespace

void CangKuGameManager::Play() {
    QingJieStart();
    tiHuanGame->finEvent.Add({this, &CangKuGameManager::Finish});
}

void CangKuGameManager::QingJieStart() {
    tuoBaPack->SetActive(true);
    xiChenQiPack->SetActive(true);
    tuoBaGame->finEvent.Add({xiChenQiGame, &DragWithFloatValue2::Play});
    xiChenQiGame->finEvent.Add({tiHuanGame, &ReplenishmentGame2::Play});
    tuoBaGame->Play();
}

void CangKuGameManager::Finish() {
    // Comes before finEvent and three seconds before the map loads, so both follow the reset.
    SupermarketGameManager::Instance()->Part1Init();
    finEvent.Raise();
    ParticleManager::BigSuccess();
    MyPlaySound::Play("2欢呼音效", 0);
    MyPennock::Run(kCheerTime, {this, [] { SceneLoader::Load("Map"); }});
}

}  // namespace shop
