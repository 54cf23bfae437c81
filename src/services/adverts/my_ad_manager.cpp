/*
 * Passes the game's advert requests to the native plug-in and takes in what the plug-in reports
 * through methods called by name. A rewarded video runs from RewardSuccess, which marks one as
 * ready, through ShowRewardVideo, which uses up that mark and stores the two callbacks, to
 * RewardFinish or RewardClose, which both end in EndVideo. Banner calls also send MyADEvents, so
 * that the layouts follow.
 */
#include "services/adverts/my_ad_manager.h"

#include <charconv>
#include <cmath>

#include "foundation/helpers/game_object_tools.h"
#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "platform/ads/native_ad_plugin.h"
#include "platform/core/text_tools.h"
#include "services/adverts/banner.h"
#include "ui/panels/view_item_display.h"
#include "ui/panels/wait_view.h"

namespace shop {
namespace {

constexpr float kBannerDelay = 0.1f;
constexpr float kRequestInterval = 1;
constexpr float kLongestWait = 2;

struct VideoActions {
    Callback finish;
    Callback close;
};

Ref<ViewItemDisplay> PanelOf(const MissRewardView& view) {
    return MethodExtensionForOmbrel::GetOrAddComponent<ViewItemDisplay>(view.Object());
}

}  // namespace

Callback& MyADManager::mFinishAction() {
    return RunState<VideoActions>().finish;
}

Callback& MyADManager::mCloseAction() {
    return RunState<VideoActions>().close;
}

void MyADManager::OnCreate() {
    // A second bridge removes its object and stops here, so it neither replaces the first nor
    // connects to the plug-in.
    if (Instance()) {
        Object()->DestroyNow();
        return;
    }
    Instance() = this;
    Object()->KeepAcrossScenes();
    NativeAdPlugin::Current().Connect(Object());
}

void MyADManager::OnStart() {
    if (isAutoShowBanner) MyPennock::Run(kBannerDelay, {this, &MyADManager::ShowBanner});
}

void MyADManager::ShowBanner() {
    // Sets the banner manager's flag first; UpdateHeight then makes the layouts read it.
    MyADEvent::ShowBanner();
    MyADEvent::UpdateHeight();
    NativeAdPlugin::Current().ShowBanner();
}

void MyADManager::HideBanner() {
    MyADEvent::HideBanner();
    MyADEvent::UpdateHeight();
    NativeAdPlugin::Current().HideBanner();
}

void MyADManager::ShowSplashView() {
    NativeAdPlugin::Current().ShowSplash();
}

void MyADManager::ShowRewardVideo(Callback finishAction, Callback closeAction) {
    Log::Info(Format("ADS RewardIsStandBY = {}", RewardIsStandBY ? "True" : "False"));
    if (!LimitExec::Instance()->IsUsable("ShowRewardVideo", kRequestInterval, this)) return;
    if (!RewardIsStandBY) {
        MissRewardView::Instance()->Show();
        // The callbacks are dropped on this path: a video that becomes ready later has to be asked
        // for again.
        IsRewardReady();
        return;
    }
    Log::Info("ADS ShowRewardVideo Ombrel");
    // One report of readiness is good for one video; the next needs a new RewardSuccess.
    RewardIsStandBY = false;
    // Stored before the plug-in is called, so that its reports find them.
    mFinishAction() = std::move(finishAction);
    mCloseAction() = std::move(closeAction);
    NativeAdPlugin::Current().ShowRewardVideo();
    Log::Info("增加两个callBack");
    WaitView::Instance()->Show();
    // Lifts the wait view even if no report comes; EndVideo can hide it sooner.
    CallLater(kLongestWait, &MyADManager::WaitViewHide);
}

void MyADManager::IsRewardReady() {
    NativeAdPlugin::Current().IsRewardVideoReady();
}

void MyADManager::ShowChartBoostInterstitial() {
    Log::Info("ADS ShowChartBoostInterstitial");
    NativeAdPlugin::Current().ShowChartBoostInterstitial();
}

void MyADManager::ShowAdmobInterstitial() {
    Log::Info("ADS ShowAdmobInterstitial");
    NativeAdPlugin::Current().ShowAdmobInterstitial();
}

void MyADManager::WaitViewHide() {
    WaitView::Instance()->Hide();
}

void MyADManager::getBannerHeight(const std::string& height) {
    const std::string digits = Trimmed(height);
    int pixels = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), pixels);
    // Takes the number only if it fills the whole text: "120" passes, while "120px" and an empty
    // text leave the known height as it was.
    if (failure != std::errc{} || *end != '\0') return;
    // No banner can have such a height, and the layouts would turn inside out.
    if (pixels < 0 || pixels > Screen::Size().y) return;

    const Ref<SceneObject> root = Object()->Root();
    if (!root->Get<Canvas>()) return;
    // Scales by the ratio of canvas height to screen height: 120 pixels on a screen 2560 high
    // become 60 units on a canvas 1280 high.
    const float units = root->Size().y / static_cast<float>(Screen::Size().y) * static_cast<float>(pixels);
    MyADBannerManager::Instance()->SetBannerHeight(static_cast<int>(std::lrint(units)));
}

void MyADManager::RewardSuccess(const std::string&) {
    Log::Info("ADS Java触发 RewardSuccess");
    RewardIsStandBY = true;
}

void MyADManager::RewardFinish(const std::string&) {
    EndVideo(true);
}

void MyADManager::RewardClose(const std::string&) {
    EndVideo(false);
}

void MyADManager::EndVideo(bool earned) {
    WaitViewHide();
    MissRewardView::Instance()->HideImmediately();
    Log::Info(earned ? "ADS Java触发 激励成功 RewardFinish" : "ADS Java触发 激励未成功 RewardClose");
    // Taken out, so that a plug-in that reports twice cannot pay twice.
    const VideoActions actions = std::exchange(RunState<VideoActions>(), {});
    // By now the slots are empty, so a callback that asks for another video can store new ones
    // without losing them. The finish goes first because RewardBtn::CloseAction reads what
    // FinishAction sets.
    if (earned) actions.finish();
    actions.close();
}

void MissRewardView::Show() {
    PanelOf(*this)->Show();
}

void MissRewardView::Hide() {
    PanelOf(*this)->Hide();
}

void MissRewardView::HideImmediately() {
    PanelOf(*this)->HideImmediately();
}

void MissRewardView::OnStart() {
    if (const auto button = Object()->GetInChildren<Button>())
        button->onClick.Add({this, &MissRewardView::Hide});
}

void MyInterADShow::ShowAD() {
    const Ref<MyADManager> bridge = MyADManager::Instance();
    if (!bridge) return;
    if (IsAutoShowGGInter) {
        bridge->ShowAdmobInterstitial();
    } else if (IsAutoShowCBInter) {
        bridge->ShowChartBoostInterstitial();
    }
}

}  // namespace shop
