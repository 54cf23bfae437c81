#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "Ghosts": a night in the attic, with a swatter. The shop does not lead here.
void AddGhostScene(Catalog& catalog);

}  // namespace shop::content
