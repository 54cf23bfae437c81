#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "CostumeParty", where the typed wardrobe dresses the shopkeeper for the stage, and the resources that the
/// wardrobe's builder loads.
void AddCostumeScene(Catalog& catalog);

}  // namespace shop::content
