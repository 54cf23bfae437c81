/*
 * Answers the game's requests for adverts with cards on a canvas of its own, and reports to the
 * game how they went. The canvas and the banner are made at first use and then kept. Each card
 * goes through `Present`, which closes the one before it. `videoPlaying_` is true from the request
 * for a video until its card ends, and holds back a second request meanwhile.
 */
#include "content/adverts/card_ad_plugin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "services/store/link_notice.h"
#include "ui/panels/card_shade.h"

namespace shop::content {
namespace {

/// Above all of a scene, and below the curtain between scenes.
constexpr int kCanvasOrder = 5000;
constexpr float kVideoTime = 3;
constexpr float kSplashTime = 1.5f;
constexpr float kInterstitialTime = 2;

}  // namespace

void CardAdPlugin::ShowBanner() {
    if (!placeholders_) return;
    if (!banner_) {
        banner_ = AddPlaceholderBanner(TopCanvas(), kBannerSize);
        // Puts the banner behind the cards, which share its canvas.
        banner_->SetAsFirstSibling();
    }
    banner_->SetActive(true);
    // Turned from canvas units into pixels: at 1.5 pixels to the unit, 70 becomes 105.
    ReportBannerHeight(static_cast<int>(std::lround(kBannerSize.y * Screen::PixelsPerCanvasUnit())));
}

void CardAdPlugin::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

void CardAdPlugin::ShowSplash() {
    if (!placeholders_) return;
    Present(AddPlaceholderCard(TopCanvas(), "Splash", {"Splash advert (placeholder)", "开屏广告（示意）"},
                               kSplashTime));
}

void CardAdPlugin::ShowInterstitial() {
    if (!placeholders_) return;
    Present(AddPlaceholderCard(TopCanvas(), "Interstitial",
                               {"Interstitial advert (placeholder)", "插屏广告（示意）"}, kInterstitialTime));
}

void CardAdPlugin::ShowRewardVideo() {
    if (std::exchange(videoPlaying_, true)) return;
    const Ref<AdvertCard> video = AddVideoCard(TopCanvas(), kVideoTime);
    // The plug-in outlasts every scene object.
    video->onEnd = Handler<bool>::Unowned([this](bool watched) { EndVideo(watched); });
    Present(video);
}

void CardAdPlugin::EndVideo(bool watched) {
    // Cleared before the reports, so a listener may ask for the next video at once. If one does,
    // the call at the end reports nothing.
    videoPlaying_ = false;
    if (watched) {
        ReportRewardFinish();
    } else {
        ReportRewardClose();
    }
    IsRewardVideoReady();
}

void CardAdPlugin::IsRewardVideoReady() {
    if (!videoPlaying_) ReportRewardSuccess();
}

void CardAdPlugin::ShowCommon() {
    if (!CardShade::AnyOpen(canvas_)) Present(AddCommonCard(TopCanvas()));
}

void CardAdPlugin::ShowExit() {
    if (!CardShade::AnyOpen(canvas_)) Present(AddExitCard(TopCanvas()));
}

void CardAdPlugin::ShowNewGame(const std::string& link) {
    static constexpr std::array kSchemes{"http://", "https://", "market://"};
    if (std::ranges::any_of(kSchemes, [&](const char* scheme) { return link.starts_with(scheme); })) {
        LinkNotice::Open(link);
    } else {
        // Escaped, since it comes from the web and a terminal obeys control characters.
        Log::Warning(Format("{:?} is not a web or store link", link));
        LinkNotice::Instance()->Say();
    }
}

Node CardAdPlugin::TopCanvas() {
    if (!canvas_) {
        canvas_ = Node::RootCanvas("NativeAdPlugin", kCanvasOrder);
        canvas_->KeepAcrossScenes();
    }
    return canvas_;
}

void CardAdPlugin::Present(Ref<AdvertCard> card) {
    // `card_` holds the new card before the earlier one closes, because closing runs `onEnd`, and
    // the reports of `EndVideo` may lead back here.
    if (const Ref<AdvertCard> earlier = std::exchange(card_, card)) earlier->Close();
}

}  // namespace shop::content
