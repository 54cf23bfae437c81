/*
 * Runs a shelf scene as cleaning, shopping or restocking, according to the day's
 * `currentGameType`. `OnStart` switches everything off, hands the shelf's key to both games,
 * prepares the one for the mode and schedules its start. When shopping or restocking raises its
 * event, `Finish` notes in the day what the shelf needs next, cheers, and returns to the map after
 * a short wait.
 */
#include "game/shelves/gou_wu_manager.h"

#include "foundation/helpers/activation.h"
#include "foundation/limit_exec.h"
#include "foundation/my_message.h"
#include "foundation/my_pennock.h"
#include "game/day/sections.h"
#include "game/minigames/cheer.h"
#include "game/minigames/restocking/replenishment_game.h"
#include "game/minigames/shopping/shopping_game.h"
#include "game/shelves/shelf_displays.h"
#include "services/adverts/my_ad_manager.h"

namespace shop {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kRestartLimit = 3;
constexpr float kCheerTime = 1;
constexpr float kCleaningCheerTime = 1.5f;

GameType Mode() {
    return SupermarketGameManager::Instance()->currentGameType;
}

}  // namespace

void GouWuManager::OnStart() {
    AskForAdvert();
    // Before any game collects the goods, so that those behind a lock take no part.
    if (const Ref<GoodsLockDisplayCtrl> locks = Object()->Get<GoodsLockDisplayCtrl>()) {
        locks->key = saveKey;
        locks->Init();
    }
    SetAllActive({shoppingGame->Object(), replenishmentGame->Object(), qingJieGO}, false);
    SetAllActive(shoppingDisplayGOs, false);
    SetAllActive(replenishmentGOs, false);
    // Both games get the same key, so the gaps that shopping saves are the ones restocking looks
    // up. It must be set before `PrepareGame`, whose `Load` already reads it.
    shoppingGame->saveKey = replenishmentGame->saveKey = saveKey;
    if (!isTest) PrepareGame();
    Play();
}

void GouWuManager::AskForAdvert() const {
    // Without an advert manager the scene goes on with no advert.
    const Ref<MyADManager> adverts = MyADManager::Instance();
    if (!adverts) return;
    if (Mode() == GameType::QingJie || saveKey == MyConst::ShuCaiKey) {
        adverts->ShowChartBoostInterstitial();
    } else {
        adverts->ShowAdmobInterstitial();
    }
}

void GouWuManager::PrepareGame() {
    switch (Mode()) {
        case GameType::QingJie: return QingJieGameInit();
        case GameType::GouWu: return ShoppingGameInit();
        case GameType::BuHuo: return ReplenishmentGameInit();
    }
}

void GouWuManager::QingJieGameInit() {
    if (!qingJieGO) return;
    qingJieGO->SetActive(true);
    // The cleaning game is reached by message name, so this class needs no knowledge of its type.
    // A shelf without `qingJieGO` has nothing to prepare.
    MyMessage::SendMessageOneTime(qingJieGO, "Init");
}

void GouWuManager::ShoppingGameInit() {
    SetAllActive(shoppingDisplayGOs, true);
    shoppingGame->Object()->SetActive(true);
    shoppingGame->Init();
}

void GouWuManager::ReplenishmentGameInit() {
    SetAllActive(replenishmentGOs, true);
    // The shopping game is used here only to mark the sold pieces as gaps, before restocking sets
    // itself up. Its object stays inactive and no wish list is drawn.
    shoppingGame->Load();
    replenishmentGame->Object()->SetActive(true);
    replenishmentGame->Init();
}

void GouWuManager::Play() {
    // `Play` can be called again from outside, and `LimitExec` decides whether that call may
    // schedule another start.
    if (LimitExec::Instance()->IsUsable("Play", kRestartLimit, this)) {
        CallLater(kStartDelay, &GouWuManager::StartGame);
    }
}

void GouWuManager::StartGame() {
    switch (Mode()) {
        case GameType::QingJie: return QingJieGameStart();
        case GameType::GouWu: return ShoppingGameStart();
        case GameType::BuHuo: return ReplenishmentGameStart();
    }
}

void GouWuManager::QingJieGameStart() {
    if (qingJieGO) MyMessage::SendMessageOneTime(qingJieGO, "Play");
}

void GouWuManager::ShoppingGameStart() {
    shoppingGame->Play();
    // Adding the listener after `Play` works because `ShoppingGame::Play` merely sets timers, even
    // when the shelf is bare.
    shoppingGame->finEvent.Add({this, &GouWuManager::Finish});
}

void GouWuManager::ReplenishmentGameStart() {
    replenishmentGame->Play();
    replenishmentGame->finEvent.Add({this, &GouWuManager::Finish});
}

void GouWuManager::Finish() {
    // The result is stored before the map is loaded, so it is in place by the time the scene is
    // left.
    RecordResult();
    Cheer();
    MyPennock::Run(Mode() == GameType::QingJie ? kCleaningCheerTime : kCheerTime,
                   {this, [] { SceneLoader::Load("Map"); }});
    finEvent.Raise();
}

void GouWuManager::RecordResult() const {
    const Section* section = Section::WithKeyInAnyCase(saveKey);
    if (!section) return;
    SupermarketGameManager& day = *SupermarketGameManager::Instance();
    if (Mode() != GameType::QingJie) {
        // `needsRestock` is a pointer to a member of the day, so one line serves every section.
        // Shopping sets that flag to true, as it leaves gaps, and restocking sets it to false.
        day.*section->needsRestock = Mode() == GameType::GouWu;
    } else if (section->needsCleaning) {
        day.*section->needsCleaning = false;
    }
}

}  // namespace shop
