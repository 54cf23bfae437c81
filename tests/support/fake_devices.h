#pragma once

#include <string>
#include <vector>

#include "platform/devices.h"

namespace shop {

/// Knows the real drawings' sizes, and draws each as a solid block.
class FakeGraphics : public GraphicsDevice {
public:
    std::optional<Vec2> DrawingSize(std::string_view name) override;
    Bitmap Rasterise(std::string_view name, glm::ivec2 pixels) override;
    std::string EncodePng(const Bitmap& bitmap) override;
    std::optional<Bitmap> Decode(std::string_view bytes, int longestSide) override;
};

class FakeSpeaker : public Speaker {
public:
    void PlayEffect(std::string_view group, float, int) override { played.emplace_back(group); }
    void StopEffect(std::string_view group) override { stopped.emplace_back(group); }
    void PlayTune(std::string_view name) override { tune = name; }
    void StopTune() override { tune.clear(); }
    void PauseTune(bool paused) override { tunePaused = paused; }
    void SetTuneVolume(float volume) override { tuneVolume = volume; }

    std::vector<std::string> played;
    std::vector<std::string> stopped;
    std::string tune;
    bool tunePaused = false;
    float tuneVolume = 1;
};

class FakePrefsStore : public PrefsStore {
public:
    PrefValues Load() override { return values; }
    void Commit(const PrefChanges& changes) override;

    PrefValues values;
};

}  // namespace shop
