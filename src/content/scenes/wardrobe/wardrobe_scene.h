#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// The dressing room, "装扮", and the overlay of its coin locks.
void AddWardrobeScene(Catalog& catalog);

}  // namespace shop::content
