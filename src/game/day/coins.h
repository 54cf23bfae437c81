#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace shop {

/// Adds to a count of coins, stopping at the ends of its range where it would wrap round.
inline void AddCoins(int& coins, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    coins = static_cast<int>(std::clamp<std::int64_t>(coins + change, Limits::min(), Limits::max()));
}

}  // namespace shop
