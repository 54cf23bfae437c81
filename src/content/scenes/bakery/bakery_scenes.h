#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "CakeMix", with four things to pour into a bowl, and "Cupcakes", to be iced. The shop leads to neither.
void AddBakeryScenes(Catalog& catalog);

}  // namespace shop::content
