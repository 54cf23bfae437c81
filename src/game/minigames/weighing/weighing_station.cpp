/*
 * Runs the weighing scene in one of two modes, chosen by the day's `currentGameType`. `OnStart`
 * prepares the objects of one mode, and `Play` later starts its game. Cleaning goes from the wipe
 * to the repair button and then the repair, while weighing is a single game. Both end in `Finish`,
 * which updates the day and loads the map.
 */
#include "game/minigames/weighing/weighing_station.h"

#include "foundation/my_pennock.h"
#include "game/day/supermarket_game_manager.h"
#include "game/minigames/cheer.h"
#include "services/adverts/my_ad_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kLeaveDelay = 1;

// The mode is read anew at each call, so it must not change between `OnStart` and `Finish`, or the
// scene would prepare one game and close another.
bool IsCleaning() {
    return SupermarketGameManager::Instance()->currentGameType == GameType::QingJie;
}

}  // namespace

void ChengZhongTotalManager::OnStart() {
    if (const Ref<MyADManager> adverts = MyADManager::Instance()) adverts->ShowChartBoostInterstitial();
    qingJieGO->SetActive(false);
    chengZhongGO->SetActive(false);
    if (isTest) return;

    if (IsCleaning()) {
        QingJieInit();
    } else {
        ChengZhongInit();
    }
    // The mode serves as the opacity: true becomes 1 and shows the broken look, false becomes 0
    // and hides it.
    MyUGUI::FadeImmediate(sunHuai, IsCleaning());
}

void ChengZhongTotalManager::Play() {
    if (IsCleaning()) {
        MaBuStart();
    } else {
        ChengZhongGamePlay();
    }
}

void ChengZhongTotalManager::QingJieInit() {
    qingJieGO->SetActive(true);
    xiuLiBtn->Object()->SetActive(false);
}

void ChengZhongTotalManager::ChengZhongInit() {
    chengZhongGO->SetActive(true);
    chengZhongGame->Init();
}

void ChengZhongTotalManager::MaBuStart() {
    maBuGame->Play();
    maBuGame->finEvent.Add({this, &ChengZhongTotalManager::MaBuEnd});
}

void ChengZhongTotalManager::MaBuEnd() {
    // The button was hidden in `QingJieInit`, so the repair cannot begin before the wipe is done.
    xiuLiBtn->Object()->SetActive(true);
    xiuLiBtn->onClick.Add({this, &ChengZhongTotalManager::BeginRepair});
    pingMuXiuLiGame->finEvent.Add({this, &ChengZhongTotalManager::Finish});
}

void ChengZhongTotalManager::BeginRepair() {
    xiuLiBtn->Object()->SetActive(false);
    pingMuXiuLiGame->Play();
}

// It listens first, because with nothing to weigh the game ends at once.
void ChengZhongTotalManager::ChengZhongGamePlay() {
    chengZhongGame->finEvent.Add({this, &ChengZhongTotalManager::Finish});
    chengZhongGame->ShowNext();
}

void ChengZhongTotalManager::Finish() {
    MyUGUI::FadeImmediate(sunHuai, 0);
    const Ref<SupermarketGameManager> day = SupermarketGameManager::Instance();
    if (IsCleaning()) {
        day->isDaSaoChengZhong = false;
    } else {
        // The goods were laid out from this list in `Init`. Left in place, they would be weighed
        // again at the next visit.
        day->fruitsShoppingItems.clear();
    }
    Cheer();
    MyPennock::Run(kLeaveDelay, {this, [] { SceneLoader::Load("Map"); }});
    finEvent.Raise();
}

}  // namespace shop
