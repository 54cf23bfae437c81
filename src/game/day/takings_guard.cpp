/*
 * Opens the question only for an unsettled day with takings above zero; otherwise it leaves for
 * the title directly.
 */
#include "game/day/takings_guard.h"

#include "game/day/supermarket_game_manager.h"

namespace shop {

void TakingsGuard::GoHome() {
    const auto day = SupermarketGameManager::Instance();
    if (!day || day->IsSettled() || day->EarnGoldCoins <= 0) return exits->ToStart();
    takings->text = std::to_string(day->EarnGoldCoins);
    question->Show(true);
}

}  // namespace shop
