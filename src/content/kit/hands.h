#pragma once

#include "content/kit/node.h"

// Hints that need no game to run them: each is there for as long as its parent is shown.

namespace shop::content {

/// A hand that keeps tapping `spot`.
Node AddTappingHand(Node parent, Vec2 spot = Vec2{0});
/// A hand that follows a turning arrow round the middle of `parent`.
Node AddCirclingHand(Node parent, bool clockwise = true);

}  // namespace shop::content
