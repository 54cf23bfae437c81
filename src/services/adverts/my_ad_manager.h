#pragma once

#include <limits>
#include <string>

#include "foundation/singleton.h"
#include "platform/core/event.h"

namespace shop {

enum class ADType { Google, Tencent };
/// The publisher's account.
enum class CompanyType { Tarnwick, Orvelmoor, Brindlefox };

/// The game's bridge to the advert plug-in. The first of a run stays for all of it, with its whole root; that
/// must be a canvas for the banner's height to be taken in.
class MyADManager : public Extends<MyADManager> {
public:
    ADType aDType = ADType::Google;
    CompanyType companyType = CompanyType::Orvelmoor;
    bool isAutoShowBanner = true;
    /// When the rate-us prompt last showed. It is kept here because this outlives the hall.
    double lastRateUsTime = std::numeric_limits<float>::lowest();
    bool RewardIsStandBY = false;  ///< A rewarded video is ready.
    Event<> finEvent;

    static Ref<MyADManager>& Instance() { return Registered<MyADManager>(); }
    /// The bridge's `companyType`, or the usual one while there is no bridge.
    static CompanyType Company() { return Instance() ? Instance()->companyType : CompanyType::Orvelmoor; }
    /// Of the video that is playing.
    static Callback& mFinishAction();
    static Callback& mCloseAction();

    void ShowBanner();
    void HideBanner();
    void ShowSplashView();
    /// `finishAction` runs if the reward is earned, and then `closeAction` either way, each at most once.
    /// Neither runs when no video is ready, or within a second of the last request.
    void ShowRewardVideo(Callback finishAction, Callback closeAction);
    void IsRewardReady();
    void ShowChartBoostInterstitial();
    void ShowAdmobInterstitial();
    void WaitViewHide();
    void Finish() { finEvent.Raise(); }
    void Play() {}
    void RewardSuccessTest() { RewardSuccess(); }

    // The plug-in's callbacks

    /// In pixels, as decimal text.
    void getBannerHeight(const std::string& height);
    void RewardSuccess(const std::string& = {});
    void RewardFinish(const std::string& = {});
    void RewardClose(const std::string& = {});

    CALLABLE_BY_NAME(getBannerHeight, RewardSuccess, RewardFinish, RewardClose, Finish)

private:
    void OnCreate() override;
    void OnStart() override;
    void EndVideo(bool earned);
};

/// The notice that no video is ready.
class MissRewardView : public Singleton<MissRewardView> {
public:
    void Show();
    void Hide();
    void HideImmediately();

private:
    void OnStart() override;
};

/// Asks for a full-screen advert when its scene opens.
class MyInterADShow : public Extends<MyInterADShow> {
public:
    bool IsAutoShowGGInter = false;  ///< Admob, which wins when both are set.
    bool IsAutoShowCBInter = false;  ///< ChartBoost.

    void ShowAD();

private:
    void OnCreate() override { ShowAD(); }
};

}  // namespace shop
