#pragma once

#include <span>
#include <string_view>

namespace shop {

/// The device that makes sound. Volumes run from 0 to 1.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Does nothing while `voices` of this group are playing.
    virtual void PlayEffect(std::string_view group, float volume, int voices) = 0;
    virtual void StopEffect(std::string_view group) = 0;
    virtual void PlayTune(std::string_view tune) = 0;
    virtual void StopTune() = 0;
    virtual void PauseTune(bool paused) = 0;
    virtual void SetTuneVolume(float volume) = 0;
    /// One channel of recorded sound, in place of any that is still playing.
    virtual void PlayClip(std::span<const float> samples, int sampleRate) = 0;
    virtual void StopClip() = 0;
};

}  // namespace shop
