#pragma once

#include "content/kit/node.h"

namespace shop::content {

/// Sky, hills, the neighbours' houses and the pavement, filling `canvas` whatever its shape.
void AddStreet(Node canvas);

/// The shop from outside, with the shopkeeper and the customers before it. They answer a tap.
void AddShopFront(Node canvas);

}  // namespace shop::content
