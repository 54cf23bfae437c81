#include "game/day/day_guard.h"

#include "foundation/title/back_key.h"
#include "game/day/supermarket_game_manager.h"
#include "ui/panels/card_shade.h"

namespace shop {
namespace {

bool IsDayAtStake() {
    const auto day = SupermarketGameManager::Instance();
    return day && day->IsDayAtStake();
}

}  // namespace

void DayGuard::OnStart() {
    for (const Ref<BackBtnAction>& key : Scene::FindAll<BackBtnAction>()) {
        if (key->backActionType == BackActionType::ExitGame) key->beforeExit = {this, &DayGuard::LeaveGame};
    }
}

void DayGuard::GoHome() {
    if (!IsDayAtStake()) return exits->ToStart();
    Ask(toTitle);
}

void DayGuard::LeaveGame() {
    // The back key opens no card over another that is open, this one or another.
    if (CardShade::AnyOpen()) return;
    if (!IsDayAtStake()) return BackBtnAction::ShowExit();
    Ask(outOfGame);
}

/// The exit card takes the question's place at once, even while the question is still arriving.
void DayGuard::ShowExit() {
    question->HideImmediately();
    BackBtnAction::ShowExit();
}

void DayGuard::Ask(Ref<SceneObject> wayOut) {
    const int coins = SupermarketGameManager::Instance()->EarnGoldCoins;
    takings->text = std::to_string(coins);
    for (const Ref<SceneObject>& shown : takingsShown) shown->SetActive(coins > 0);
    for (const Ref<SceneObject>& shown : dayShown) shown->SetActive(coins <= 0);
    toTitle->SetActive(wayOut == toTitle);
    outOfGame->SetActive(wayOut == outOfGame);
    question->Show(true);
}

}  // namespace shop
