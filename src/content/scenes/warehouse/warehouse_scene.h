#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "仓库", where the day ends.
void AddWarehouseScene(Catalog& catalog);

}  // namespace shop::content
