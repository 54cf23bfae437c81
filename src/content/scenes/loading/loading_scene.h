#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "Loading": a trolley full of goods rolls by between two scenes.
void AddLoadingScene(Catalog& catalog);

}  // namespace shop::content
