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

/// A big round button that calls for a tap, with ripples and the hand, whenever it is shown.
Node AddCallingButton(Node parent, std::string name, std::string_view icon);

}  // namespace shop::content::cashier
