#include "desktop/limiter.h"

#include <algorithm>
#include <cmath>

namespace shop::desktop {
namespace {

/// For each sample. In stereo, half the volume comes back in a quarter of a second.
constexpr float kRecovery = 1.0f / 44100;

}  // namespace

void Limiter::Process(std::span<float> samples) {
    for (float& sample : samples) {
        gain_ = std::min(gain_ + kRecovery, 1.0f);
        if (std::abs(sample) * gain_ > kCeiling) gain_ = kCeiling / std::abs(sample);
        sample *= gain_;
    }
}

}  // namespace shop::desktop
