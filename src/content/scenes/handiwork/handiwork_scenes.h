#pragma once

#include "platform/scene/catalog.h"

// Small games outside the shop day, each opened by its name.

namespace shop::content {

/// "FruitCutting": four levels of fruit, cut up for a salad.
void AddFruitCuttingScene(Catalog& catalog);
/// "DoughRolling": a lump of dough becomes a big chocolate biscuit.
void AddDoughRollingScene(Catalog& catalog);
/// "Scissors": a heart is cut out of a sheet of paper.
void AddScissorsScene(Catalog& catalog);
/// "PetBath": a puppy is rid of its beetles, and then showered.
void AddPetBathScene(Catalog& catalog);

}  // namespace shop::content
