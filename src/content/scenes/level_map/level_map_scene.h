#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "LevelMap": a fairground with a tent for each of the stand-alone games.
void AddLevelMapScene(Catalog& catalog);

}  // namespace shop::content
