/*
 * Builds each kind of draw on 32-bit steps of one 64-bit state, so the seed and the order of calls
 * fix every result.
 */
#include "platform/core/random.h"

#include <stdexcept>

#include "platform/core/run_state.h"

namespace shop {
namespace {

// Made anew for each app, both from seed 0.
struct Generators {
    Random game;
    Random cosmetic;
};

}  // namespace

Random& Random::Game() {
    return RunState<Generators>().game;
}

Random& Random::Cosmetic() {
    return RunState<Generators>().cosmetic;
}

// SplitMix64. The standard distributions differ between libraries, so the numbers are also scaled here.
std::uint32_t Random::Next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) throw std::out_of_range("a random pick from an empty list");
    // The top half of the product is below `count`: of 6 items, a draw of 0x80000000 picks 3.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(Next()) * count) >> 32);
}

int Random::Int(int min, int max) {
    // Such a range takes no draw, so the sequence does not advance.
    if (max <= min) return min;
    // Widened first, since the full range of int holds 2^32 values.
    const auto count = static_cast<std::size_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Index(count)));
}

float Random::Float(float min, float max) {
    const double share = static_cast<double>(Next()) / UINT32_MAX;
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

// `split` shares the unit length between two pairs of components; as a² + b² = 1, the result needs
// no normalising.
Quat Random::Rotation() {
    const float split = Float(0, 1);
    const float first = Float(0, glm::two_pi<float>());
    const float second = Float(0, glm::two_pi<float>());
    const float a = std::sqrt(1 - split);
    const float b = std::sqrt(split);
    return {b * std::cos(second), a * std::sin(first), a * std::cos(first), b * std::sin(second)};
}

}  // namespace shop
