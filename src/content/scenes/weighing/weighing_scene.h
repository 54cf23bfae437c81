#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "称重": the scale on its counter, for weighing or to be mended.
void AddWeighingScene(Catalog& catalog);

}  // namespace shop::content
