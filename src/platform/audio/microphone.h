#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace shop {

/// One channel of recorded sound, from -1 to 1. Once it is full, new sound takes the place of the oldest.
/// A device may append from its own thread.
class SoundClip {
public:
    SoundClip(int seconds, int sampleRate);

    int SampleRate() const { return sampleRate_; }
    void Append(std::span<const float> samples);
    /// Where in the loop the next sample will go.
    int Position() const;
    float SampleAt(int position) const;
    /// What it holds, oldest first.
    std::vector<float> Samples() const;

private:
    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<float> loop_;
    std::size_t appended_ = 0;
};

/// A microphone is listening for as long as this exists.
class Recording {
public:
    virtual ~Recording() = default;
};

/// The machine's microphones. As it stands it has none.
class Microphones {
public:
    virtual ~Microphones() = default;

    virtual std::vector<std::string> Names() { return {}; }
    /// Null when that microphone cannot be opened.
    virtual std::unique_ptr<Recording> Record(const std::string& /*name*/,
                                              std::shared_ptr<SoundClip> /*clip*/) {
        return nullptr;
    }
};

}  // namespace shop
