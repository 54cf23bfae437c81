#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// The building-block game "Puzzle", and its parts.
void AddPuzzleScene(Catalog& catalog);

}  // namespace shop::content
