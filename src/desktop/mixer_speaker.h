#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/speaker.h"

namespace shop::desktop {

/// Stands in where there is no sound device.
class SilentSpeaker : public Speaker {
public:
    void PlayEffect(std::string_view, float, int) override {}
    void StopEffect(std::string_view) override {}
    void PlayTune(std::string_view) override {}
    void StopTune() override {}
    void PauseTune(bool) override {}
    void SetTuneVolume(float) override {}
    void PlayClip(std::span<const float>, int) override {}
    void StopClip() override {}
};

/// Plays the Ogg files under `assetFolder` on the machine's sound device, or is silent if there is none.
std::shared_ptr<Speaker> OpenSpeaker(const std::filesystem::path& assetFolder);

}  // namespace shop::desktop
