#pragma once

#include <string>

#include "platform/core/ref.h"

namespace shop {

class SceneObject;

/// The advert and store plug-in. As it stands it shows nothing and never answers, which is what the game gets
/// on a machine without one.
class NativeAdPlugin {
public:
    static NativeAdPlugin& Current();

    virtual ~NativeAdPlugin() = default;

    /// Names the object that takes the callbacks. Those made before are lost.
    void Connect(Ref<SceneObject> receiver);

    // Calls from the game

    /// Answered by `ReportBannerHeight`, once the size is known.
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowSplash() {}
    /// Ends with exactly one of `ReportRewardFinish` and `ReportRewardClose`.
    virtual void ShowRewardVideo() {}
    /// Answered by `ReportRewardSuccess`, once a video is ready.
    virtual void IsRewardVideoReady() {}
    virtual void ShowChartBoostInterstitial() {}
    virtual void ShowAdmobInterstitial() {}
    virtual void RateUs() {}
    virtual void ShowCommon() {}
    virtual void ShowExit() {}
    virtual void ShowNewGame(const std::string& /*link*/) {}

    // Callbacks to the game, delivered at once as calls by name

    void ReportBannerHeight(int pixels) const;
    /// A video is ready to show.
    void ReportRewardSuccess() const;
    /// The video ended and the reward was earned.
    void ReportRewardFinish() const;
    /// The video was closed without a reward.
    void ReportRewardClose() const;

protected:
    /// The game is listening now: the moment to report a video that is ready already.
    virtual void OnConnected() {}

private:
    void Report(const char* callback, std::string argument = {}) const;

    Ref<SceneObject> receiver_;
};

}  // namespace shop
