/*
 * Checks the advert bridge from both sides: what it asks of the plugin, and what it does when the
 * plugin reports back. The fixture keeps one bridge and collects the callbacks of a video as text,
 * so a reward or close given twice would show. The layout tests then check how panels and strips
 * make room for a banner or a notch.
 */
#include "services/adverts/banner.h"
#include "services/adverts/my_ad_manager.h"
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

using Calls = std::vector<std::string>;

class AdvertTest : public GameTest {
protected:
    static Ref<MyADManager> AddBridge() {
        const auto added = Node::RootCanvas("Adverts").Add<MyADManager>();
        // A bridge removes itself when another is already running, so the reference is tested
        // before use. With automatic banners off, the plugin's calls are just those a test causes.
        if (added) added->isAutoShowBanner = false;
        return added;
    }

    void AskForVideo() {
        // The callbacks have no owning object. They use the fixture, which outlives the frames run
        // in a test.
        bridge->ShowRewardVideo(Callback::Unowned([this] { outcome += "reward "; }),
                                Callback::Unowned([this] { outcome += "close "; }));
    }

    Ref<MyADManager> bridge = AddBridge();
    std::string outcome;
};

TEST_F(AdvertTest, AVideoEndsOnceWithOrWithoutItsReward) {
    adPlugin->ReportRewardSuccess();
    AskForVideo();
    adPlugin->ReportRewardFinish();
    // A repeated finish must not pay out a second time.
    adPlugin->ReportRewardFinish();
    adPlugin->ReportRewardClose();
    EXPECT_EQ(outcome, "reward close ");

    adPlugin->ReportRewardSuccess();
    Run(0.5);
    // Only half a second after the last request, so it is dropped without a callback. A second
    // later the same request is accepted.
    AskForVideo();
    EXPECT_EQ(adPlugin->calls, Calls{"ShowRewardVideo"}) << "too soon after the last request";
    Run(1);
    AskForVideo();
    // Closed without a finish, so there is a close and no reward.
    adPlugin->ReportRewardClose();
    EXPECT_EQ(outcome, "reward close close ");
}

TEST_F(AdvertTest, WithNoVideoReadyANoticeShowsAndTheRequestIsOver) {
    const Node notice = canvas.Child("Notice").Touchable();
    notice.Add<Button>();
    notice.Add<MissRewardView>();
    AskForVideo();
    EXPECT_EQ(adPlugin->calls, Calls{"IsRewardVideoReady"});
    Run(1);
    EXPECT_TRUE(notice.Get<ViewItemDisplay>()->isShowing());
    finger.Tap(notice);
    EXPECT_FALSE(notice.Get<ViewItemDisplay>()->isShowing());

    // The earlier request is over. A video that becomes ready and finishes now must not reward it.
    adPlugin->ReportRewardSuccess();
    adPlugin->ReportRewardFinish();
    EXPECT_EQ(outcome, "");
}

TEST_F(AdvertTest, AMachineWithoutAPluginPlaysOn) {
    Devices::Current().adPlugin = nullptr;
    bridge->ShowBanner();
    bridge->RewardSuccessTest();
    AskForVideo();
    Run(3);
    EXPECT_EQ(outcome, "");
}

TEST_F(AdvertTest, ALaterBridgeRemovesItselfAndTheFirstGoesOnListening) {
    Build([] { Node::RootCanvas("Adverts").Add<MyADManager>(); });
    Run(0.5);
    // The first bridge has outlived the change of scene, and it alone hears the plugin's next
    // report.
    EXPECT_EQ(Scene::FindAll<MyADManager>(), Refs<MyADManager>{bridge});
    EXPECT_EQ(adPlugin->calls, Calls{});
    adPlugin->ReportRewardSuccess();
    EXPECT_TRUE(bridge->RewardIsStandBY);
}

TEST_F(AdvertTest, TheBannersHeightIsKeptInCanvasUnitsAndNonsenseIsIgnored) {
    Screen::Resize({1920, 1080});
    // The canvas is 720 high, so 90 pixels on a screen of 1080 are 90 * 720 / 1080 = 60 units.
    adPlugin->ReportBannerHeight(90);
    // Of the last two, the first fits an int but no screen, and the second does not even fit a
    // 32-bit int. Each leaves the 60 as it was.
    for (const char* nonsense : {"0", "", "9x", "4.5", "-30", "2000000000", "99999999999"}) {
        bridge->getBannerHeight(nonsense);
        EXPECT_EQ(MyADBannerManager::Instance()->BannerHeight, 60) << nonsense;
    }
}

TEST_F(AdvertTest, LayoutsMakeRoomForTheBannerAtEitherEdgeAndTakeItBack) {
    const Node line = canvas.Child("Line");
    const Node backing = line.Child("Backing");
    line.Add<MyADSlitLine>()->BGImg = backing;
    const Node panel = canvas.Child("Panel").Sized(800, 1000);
    panel.Add<ViewDisplayWithADBanner>();

    // The factor turns every shift around, so one set of numbers serves both edges.
    for (const auto& [edge, inwards] : {std::pair{UIPosition::Bottom, 1}, {UIPosition::Top, -1}}) {
        MyADBannerManager::Instance()->BannerPos = edge;
        bridge->ShowBanner();
        adPlugin->ReportBannerHeight(160);
        EXPECT_EQ(line->AnchoredPosition().y, inwards * 167);
        EXPECT_EQ(backing->AnchoredPosition().y, inwards * -87.5f);
        EXPECT_EQ(backing->Size().y, 160);
        EXPECT_EQ(line.Get<AlphaGroup>()->alpha, 1);
        // The panel gives up 1000 - 825 = 175 and moves by half of that in whole units, so its far
        // edge stays in place.
        EXPECT_EQ(panel->AnchoredPosition().y, inwards * 87);
        EXPECT_EQ(panel->Size().y, 825);
    }
    bridge->HideBanner();
    EXPECT_EQ(line.Get<AlphaGroup>()->alpha, 0);
    EXPECT_EQ(panel->Size().y, 1000);
}

TEST_F(AdvertTest, OnlyVeryLongScreensLoseRoomToANotch) {
    const Node strip = canvas.Child("Strip");
    const Node backing = strip.Child("Backing");
    strip.Add<BangScreenView>()->BGImg = backing;
    const Node panel = canvas.Child("Panel").Sized(800, 600);
    panel.Add<ViewDisplayWithADBanner>();

    const struct {
        glm::ivec2 screen;
        float strip;
        Vec2 panel;
    } cases[]{{{1080, 2400}, 64, {800, 536}}, {{1080, 1920}, 0, {800, 600}}, {{2400, 1080}, 0, {672, 600}}};
    for (const auto& expected : cases) {
        Screen::Resize(expected.screen);
        // Resizing alone is not relied on here. This call makes the layouts measure the screen
        // again.
        MyADEvent::UpdateHeight();
        EXPECT_EQ(backing->Size().y, expected.strip);
        EXPECT_EQ(panel->Size(), expected.panel);
    }
}

}  // namespace
}  // namespace shop
