/*
 * Devices that a test hands to the app in place of real ones, with public fields that record what
 * the game asked for. Graphics requests are answered with solid blocks and finished futures, the
 * speaker remembers its tune and effects, the ad plugin lists calls by name, and the preference
 * store lives in memory. The lists of calls, effects and drawings only grow, so a test that wants
 * a fresh count has to empty them itself.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/ads/native_ad_plugin.h"
#include "platform/devices.h"

namespace shop {

/// Knows the real drawings' sizes, and draws each as a solid block.
class FakeGraphics : public GraphicsDevice {
public:
    // Empty when the drawing has no file or its first tag has no readable viewBox.
    std::optional<Vec2> DrawingSize(std::string_view name) override;
    Bitmap Rasterise(std::string_view name, glm::ivec2 pixels) override;
    /// Ready at once.
    std::future<void> RasteriseInBackground(std::string_view name, glm::ivec2 pixels,
                                            std::function<void(Bitmap)> finish) override;
    /// Every byte is half as wide as the font's size.
    float TextWidth(std::string_view line) override { return 0.5f * static_cast<float>(line.size()); }
    Bitmap RasteriseText(std::string_view line, int fontPixels) override;
    /// Ready at once.
    std::future<void> RasteriseTextInBackground(std::string_view line, int fontPixels,
                                                std::function<void(Bitmap)> finish) override;
    std::unique_ptr<Texture> MakeTexture(glm::ivec2 size) override;
    void Present(const DrawList&, std::span<const Rect>, const Backdrop*) override { ++timesPresented; }
    /// A white screen, as is a capture.
    Bitmap Screenshot() override;
    /// A white screen.
    Bitmap Capture(const DrawList& list) override;
    // The result is not PNG data. Decode reads the same form back, so a picture survives the round
    // trip.
    std::string EncodePng(const Bitmap& bitmap) override;
    std::optional<Bitmap> Decode(std::string_view bytes, int longestSide) override;
    /// Ready at once.
    std::future<std::optional<Bitmap>> DecodeInBackground(std::string bytes, int longestSide) override;

    std::vector<glm::ivec2> rasterised;  ///< The size of each drawing asked for.
    // These drawings are in rasterised too.
    int rasterisedInBackground = 0;
    std::vector<std::string> linesRasterised;
    // The areas written in all textures, in the order of the updates.
    std::vector<PixelArea> updates;
    // The last version given out. It rises for a new texture as well as for an update.
    std::uint64_t textureVersions = 0;
    // Rises with each texture made and falls with each one destroyed, so a test can see whether
    // textures are released.
    int liveTextures = 0;
    int timesPresented = 0;
};

// Plays nothing. An empty tune means that none is on, and a change of tune leaves tunePaused and
// tuneVolume as they were.
class FakeSpeaker : public Speaker {
public:
    // Only the group is kept; the other two arguments are ignored.
    void PlayEffect(std::string_view group, float, int) override { played.emplace_back(group); }
    void StopEffect(std::string_view group) override { stopped.emplace_back(group); }
    void PlayTune(std::string_view name) override { tune = name; }
    void StopTune() override { tune.clear(); }
    void PauseTune(bool paused) override { tunePaused = paused; }
    void SetTuneVolume(float volume) override { tuneVolume = volume; }
    void PlayClip(std::span<const float> samples, int) override {
        // The samples are copied, because a span does not own them and the caller may free them
        // after the call.
        clip.assign(samples.begin(), samples.end());
    }
    void StopClip() override { clip.clear(); }

    std::vector<std::string> played;
    std::vector<std::string> stopped;
    std::string tune;
    bool tunePaused = false;
    float tuneVolume = 1;
    std::vector<float> clip;
};

/// Notes the game's calls by name. A test answers through the `Report…` callbacks.
class FakeAdPlugin : public NativeAdPlugin {
public:
    void ShowBanner() override { calls.emplace_back("ShowBanner"); }
    void HideBanner() override { calls.emplace_back("HideBanner"); }
    void ShowSplash() override { calls.emplace_back("ShowSplash"); }
    void ShowRewardVideo() override { calls.emplace_back("ShowRewardVideo"); }
    void IsRewardVideoReady() override { calls.emplace_back("IsRewardVideoReady"); }
    void ShowChartBoostInterstitial() override { calls.emplace_back("ShowChartBoostInterstitial"); }
    void ShowAdmobInterstitial() override { calls.emplace_back("ShowAdmobInterstitial"); }
    void RateUs() override { calls.emplace_back("RateUs"); }
    void ShowCommon() override { calls.emplace_back("ShowCommon"); }
    void ShowExit() override { calls.emplace_back("ShowExit"); }
    // The link follows the name after a space, so one entry holds both.
    void ShowNewGame(const std::string& link) override { calls.push_back("ShowNewGame " + link); }

    std::vector<std::string> calls;
};

// The stored values belong to this object and not to the app, so an app started later with the
// same store loads what an earlier one committed.
class FakePrefsStore : public PrefsStore {
public:
    PrefValues Load() override { return values; }
    void Commit(const PrefChanges& changes) override;

    PrefValues values;
};

}  // namespace shop
