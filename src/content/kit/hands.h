#pragma once

#include <vector>

#include "content/kit/node.h"

// Hints that need no game to run them: each is there for as long as its parent is shown.

namespace shop::content {

/// What else draws the eye to a button that beckons.
enum class Lure { Breath, Ripples };

/// Makes a button call for a tap: a hand keeps tapping it, clear of its icon. Returns the hand.
Node Beckon(Node button, Lure lure = Lure::Breath);
/// Makes a button's face swell and shrink.
void Breathe(Node button);

/// A hand that keeps tapping `spot`, for something that is not a button.
Node AddTappingHand(Node parent, Vec2 spot);
/// A hand whose fingertip goes to and fro between two spots.
Node AddMovingHand(Node parent, Vec2 from, Vec2 to);
/// A hand that keeps sliding through `points`, and keeps out of the way while the child's finger is down.
void AddSlidingHand(Node parent, const std::vector<Vec2>& points);
/// A hand that follows a turning arrow round the middle of `parent`.
Node AddCirclingHand(Node parent, bool clockwise = true);

}  // namespace shop::content
