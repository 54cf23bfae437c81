#pragma once

#include "content/kit/node.h"
#include "platform/scene/catalog.h"

namespace shop::content {

/// Small jobs round the shop that are no part of its day.
void AddOddJobScenes(Catalog& catalog);

void BuildSweepingScene();
void BuildWindowWipingScene();
void BuildVanWashScene();
void BuildFruitSwapScene();
void BuildVegetableSwapScene();

/// Gives a job its controls, hints and tune. The result shows the victory overlay, after time to admire.
Callback AddJobFrame(Node canvas);

/// Runs `action` once the scene has faded in.
void StartSoon(Callback action);

}  // namespace shop::content
