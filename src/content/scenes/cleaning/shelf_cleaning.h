#pragma once

#include "content/scenes/shelves/shelf.h"

namespace shop::content {

// The morning's mess at each shelf, with its tools and its game.
void AddCoolerCleaning(const Shelf& shelf);
void AddFruitCleaning(const Shelf& shelf);
void AddVegetableCleaning(const Shelf& shelf);
void AddSeasoningCleaning(const Shelf& shelf);
void AddDailyGoodsCleaning(const Shelf& shelf);
void AddFreezerCleaning(const Shelf& shelf);

}  // namespace shop::content
