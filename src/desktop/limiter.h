#pragma once

#include <span>

namespace shop::desktop {

/// Turns the mix down for as long as many sounds together would crackle, and leaves it alone otherwise.
class Limiter {
public:
    static constexpr float kCeiling = 0.9f;

    /// The channels are interleaved, and share one gain.
    void Process(std::span<float> samples);

private:
    float gain_ = 1;
};

}  // namespace shop::desktop
