#pragma once

#include <string>

#include "content/kit/node.h"
#include "game/minigames/goods_swap/replenishment_game2.h"

namespace shop::content {

/// Draws a trash can on its object, in the right 310 units of the canvas, and returns its panel.
Ref<ViewItemDisplay> DressTrashCan(Ref<GoodsBin> trashCan);

/// A piece of goods that can go stale, `size` units each way.
Node AddSwapPlace(Node parent, const std::string& goods, float size);

/// The swap of the places below `shelf`, which are `pieceSize` units each way. Its trash can and its basket
/// come up in the right 310 units of the canvas. The scene must also have a progress bar and feedback.
Ref<ReplenishmentGame2> AddGoodsSwap(Node parent, Node shelf, float pieceSize);

}  // namespace shop::content
