#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "Orchard": water the blossom, pick the apples and pack them. The shop does not lead here.
void AddOrchardScene(Catalog& catalog);

}  // namespace shop::content
