#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "Map": the shop floor.
void AddHallScene(Catalog& catalog);

}  // namespace shop::content
