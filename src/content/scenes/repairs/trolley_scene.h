#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "TrolleyRepair": a shopping trolley gets new wheels. The shop does not link to it.
void AddTrolleyScene(Catalog& catalog);

}  // namespace shop::content
