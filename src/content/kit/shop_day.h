#pragma once

#include "content/kit/node.h"
#include "game/day/supermarket_game_manager.h"
#include "game/economy/gold_coin_display.h"

namespace shop::content {

/// The root object of the shop-day manager. It goes first in the hall, so that it starts first.
Ref<SupermarketGameManager> AddShopDayManager();

/// The face of the shop's sign, "Open" or "Closed".
Node AddSignFace(Node parent, bool isOpen);

/// The balance, shown from the start in the top right 260 by 100 units. Its changes need floating words.
Ref<GoldCoinDisplay> AddGoldCounter(Node canvas);

}  // namespace shop::content
