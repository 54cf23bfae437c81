#pragma once

#include "content/kit/node.h"

namespace shop::content::cashier {

/// The furniture that both games of the cashier desk use, seen from behind the counter.
struct Desk {
    Node stage;          ///< Holds all of it, and zooms as one.
    Node behindCounter;  ///< Where the customer stands.
    Node belt;
    Node scanner;
    Node till;
    Node powerBox;
};

/// The middle of the till's screen, within the till.
inline constexpr Vec2 kTillScreen{0, 136};

/// Each returns the object that holds its game.
Node AddCheckout(Node canvas, const Desk& desk);
Node AddTillRepair(Node canvas, const Desk& desk);

}  // namespace shop::content::cashier
