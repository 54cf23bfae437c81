#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace shop::content::hall {

// The furniture stands in two rows, with an aisle between them and the door in the middle of the back wall.
inline constexpr float kBackRow = 0;
inline constexpr float kAisle = -52;
inline constexpr float kFrontRow = -318;

/// Where a section, a desk or a chore is.
struct Place {
    std::string_view key;
    Vec2 foot;       ///< The middle of its bottom edge.
    float customer;  ///< How far to its right the customer stands.

    /// Takes a key of `MyConst`.
    static const Place& Of(std::string_view key);

    bool IsInFront() const { return foot.y < kAisle; }
    Vec2 ButtonSpot() const { return foot + Vec2{0, 112}; }
    Vec2 CustomerSpot() const { return {foot.x + customer, IsInFront() ? kFrontRow - 10 : kAisle - 20}; }
};

}  // namespace shop::content::hall
