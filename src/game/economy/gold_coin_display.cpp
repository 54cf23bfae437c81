/*
 * Shows the balance and works out the change from the number on the label.
 */
#include "game/economy/gold_coin_display.h"

#include <cstdlib>

#include "game/day/supermarket_game_manager.h"
#include "interaction/effects/floating_words.h"

namespace shop {

void GoldCoinDisplay::UpdateValue(bool anim) {
    const int balance = SupermarketGameManager::Instance()->goldCoin;
    // Must be read before the text is replaced: a label of 100 and a balance of 80 give -20.
    const long long change = balance - std::strtoll(valueTxt->text.c_str(), nullptr, 10);
    valueTxt->text = std::to_string(balance);
    if (anim) {
        WordFlowEffectManager::Instance()->ShowWord(
            valueTxt->Object(), Format("{}{}", change > 0 ? '+' : '-', std::llabs(change)));
    }
}

}  // namespace shop
