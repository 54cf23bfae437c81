#pragma once

#include "content/adverts/advert_card.h"
#include "platform/ads/native_ad_plugin.h"

namespace shop::content {

/// The advert plug-in of the desktop. It uses no network: its pages are cards on a canvas of its own, in
/// front of every scene, one at a time. A rewarded video is always to be had.
class CardAdPlugin : public NativeAdPlugin {
public:
    static constexpr Vec2 kBannerSize{640, 70};

    /// Without `placeholders`, the banner, the splash and the interstitials show nothing.
    explicit CardAdPlugin(bool placeholders) : placeholders_(placeholders) {}

    void ShowBanner() override;
    void HideBanner() override;
    void ShowSplash() override;
    void ShowRewardVideo() override;
    void IsRewardVideoReady() override;
    void ShowChartBoostInterstitial() override { ShowInterstitial(); }
    void ShowAdmobInterstitial() override { ShowInterstitial(); }
    void RateUs() override { Present(AddRatingCard(TopCanvas())); }
    // The back key's pages. Each takes the place of the plug-in's own card, but not of the game's.
    void ShowCommon() override;
    void ShowExit() override;
    /// Opens only web and store links, since these come from outside the game.
    void ShowNewGame(const std::string& link) override;

private:
    void OnConnected() override { IsRewardVideoReady(); }

    Node TopCanvas();
    void Present(Ref<AdvertCard> card);
    void ShowInterstitial();
    void EndVideo(bool watched);

    bool placeholders_;
    bool videoPlaying_ = false;
    Node canvas_;
    Node banner_;
    Ref<AdvertCard> card_;
};

}  // namespace shop::content
