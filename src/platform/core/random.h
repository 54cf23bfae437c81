#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace shop {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    /// The generator that the game's rules draw from.
    static Random& Game();
    /// A separate one for particles and other decoration, so that they never change how a day goes.
    static Random& Cosmetic();

    explicit Random(std::uint32_t seed = 0) : state_(seed) {}

    /// From `min` to `max`, both included.
    int Int(int min, int max);
    float Float(float min, float max);
    /// A position in a list of `count` items; throws when there are none.
    std::size_t Index(std::size_t count);
    Quat Rotation();

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

}  // namespace shop
