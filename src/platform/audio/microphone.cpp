/*
 * Keeps the latest stretch of recorded sound in a ring buffer. One mutex guards the samples and
 * the running count, so a device thread can append while the game reads.
 */
#include "platform/audio/microphone.h"

#include <algorithm>

namespace shop {

SoundClip::SoundClip(int seconds, int sampleRate)
    : sampleRate_(sampleRate), loop_(static_cast<std::size_t>(seconds) * sampleRate) {}

void SoundClip::Append(std::span<const float> samples) {
    const std::lock_guard lock(mutex_);
    // The count keeps growing and its remainder picks the slot: in a loop of 4, the sixth sample
    // goes to slot 1. The loop must not be empty.
    for (const float sample : samples) loop_[appended_++ % loop_.size()] = sample;
}

int SoundClip::Position() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(appended_ % loop_.size());
}

float SoundClip::SampleAt(int position) const {
    const std::lock_guard lock(mutex_);
    // The position is a slot in the loop, not an age; one outside the loop throws.
    return loop_.at(position);
}

std::vector<float> SoundClip::Samples() const {
    const std::lock_guard lock(mutex_);
    std::vector<float> samples = loop_;
    if (appended_ < loop_.size()) {
        samples.resize(appended_);
    } else {
        // Once full, the next slot to be written holds the oldest sample. With 4 slots and 6
        // samples that is slot 2, which the rotation brings to the front.
        std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(appended_ % loop_.size()),
                    samples.end());
    }
    return samples;
}

}  // namespace shop
