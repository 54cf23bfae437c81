#pragma once

#include "content/scenes/shelves/shelf.h"
#include "game/minigames/restocking/replenishment_game.h"
#include "game/minigames/shopping/shopping_game.h"

namespace shop::content {

/// The customer and the wish list, to the right of the furniture.
Ref<ShoppingGame> AddShopping(const Shelf& shelf);

/// The table of new goods below the shelves, the markers on the gaps, the offer and the way on.
Ref<ReplenishmentGame> AddRestocking(const Shelf& shelf);

}  // namespace shop::content
