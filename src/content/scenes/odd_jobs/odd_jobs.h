#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// Small jobs round the shop that are no part of its day.
void AddOddJobScenes(Catalog& catalog);

void BuildSweepingScene();
void BuildWindowWipingScene();
void BuildVanWashScene();
void BuildFruitSwapScene();
void BuildVegetableSwapScene();

}  // namespace shop::content
