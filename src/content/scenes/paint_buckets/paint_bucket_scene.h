#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// The colouring game "PaintBuckets".
void AddPaintBucketScene(Catalog& catalog);

}  // namespace shop::content
