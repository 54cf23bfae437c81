#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// The nine shelves, each with its shopping and restocking games and, for six, its cleaning game.
void AddShelfScenes(Catalog& catalog);

}  // namespace shop::content
