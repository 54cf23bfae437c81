#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// Every scene, template and sound group of the game.
Catalog MakeCatalog();

}  // namespace shop::content
