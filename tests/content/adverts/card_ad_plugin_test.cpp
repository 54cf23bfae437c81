/*
 * Puts a card plugin in place of the device's advert plugin, adds the advert objects to a scene,
 * and checks the cards that the plugin and the advert manager bring up. Video tests count two
 * callbacks, one for the reward and one for closing. The constructor flag decides whether
 * placeholder adverts appear at all, while the rating, exit and video cards show without it. The
 * last test looks at the links passed on for opening.
 */
#include "content/adverts/card_ad_plugin.h"

#include "content/kit/adverts.h"
#include "content/kit/panels.h"
#include "foundation/language/localized_items.h"
#include "services/adverts/banner.h"
#include "services/adverts/my_ad_manager.h"
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"

namespace shop::content {
namespace {

class CardAdPluginTest : public GameTest {
protected:
    void Begin(bool placeholders = false) {
        // The plugin is installed before the advert objects are built and the first frames run.
        Devices::Current().adPlugin = std::make_shared<CardAdPlugin>(placeholders);
        Build([] { AddAdverts(); });
        Run(0.2);
    }
    void AskForVideo() { MyADManager::Instance()->ShowRewardVideo(Counting(rewards), Counting(closings)); }
    void TapOnCard(std::string_view button) { finger.Tap(Card()->card->Find(button)); }

    static NativeAdPlugin& Plugin() { return NativeAdPlugin::Current(); }
    // Looks the card up afresh each time and is empty when none is up, so `TapOnCard` needs a card
    // on show.
    static Ref<AdvertCard> Card() { return Scene::Find<AdvertCard>(); }

    int rewards = 0;
    int closings = 0;
};

TEST_F(CardAdPluginTest, AVideoPaysAfterThreeRealSecondsAndAnotherIsReady) {
    Begin();
    for (const int watched : {1, 2}) {
        AskForVideo();
        // At this scale three seconds of game time would take 3000 real ones, so the second video
        // pays on time only if it counts real time. The checks fall at 2.9 and 3.1 seconds.
        Time::SetScale(watched == 2 ? 0.001f : 1);
        Run(2.9);
        EXPECT_EQ(rewards, watched - 1);
        Run(0.2);
        EXPECT_EQ(std::pair(rewards, closings), std::pair(watched, watched));
        EXPECT_FALSE(Card());
    }
}

TEST_F(CardAdPluginTest, AVideoCutShortClosesOnceAndPaysNothing) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"its button", [&] { TapOnCard("Close"); }},
        {"the back key", [&] { finger.Press(Key::Back); }},
        {"another card", [&] { Plugin().RateUs(); }},
        {"a change of scene", [&] { SceneLoader::Load("Loading"); }},
    };
    Begin();
    for (const auto& [cause, interrupt] : interruptions) {
        // Only the closings start again at zero. Rewards carry on through all four cases, so none
        // of them may pay.
        closings = 0;
        AskForVideo();
        Run(1);
        interrupt();
        // Runs well past the three seconds of the video, so a reward or a second closing that came
        // late would be counted.
        Run(4);
        EXPECT_EQ(std::pair(rewards, closings), std::pair(0, 1)) << cause;
    }
}

// The banner, splash and interstitials are labelled stand-ins for a grown-up who asked for them.
TEST_F(CardAdPluginTest, TheCardsThatAChildMeetsSayNothingOfStandIns) {
    const std::pair<const char*, std::function<void()>> cards[] = {
        {"rating", [] { Plugin().RateUs(); }},
        {"common", [] { Plugin().ShowCommon(); }},
        {"exit", [] { Plugin().ShowExit(); }},
        {"video", [&] { AskForVideo(); }},
    };
    Begin();
    for (const auto& [name, show] : cards) {
        show();
        Run(0.2);
        ASSERT_TRUE(Card()) << name;
        for (const Ref<MyLocalizationTextItem>& words :
             Card()->Object()->GetAllInChildren<MyLocalizationTextItem>()) {
            // Both languages are checked, whichever one the card is showing.
            for (const std::string& text : {words->englishValue, words->chineseValue}) {
                for (const char* standIn : {"placeholder", "advert", "示意", "广告"}) {
                    EXPECT_EQ(text.find(standIn), std::string::npos) << name << ": " << text;
                }
            }
        }
        TapOnCard("Close");
    }
}

TEST_F(CardAdPluginTest, TheNoticeOfNoVideoIsDismissedByItsButton) {
    Begin();
    // Marks the video as not ready, which brings up the notice instead of a card. The flag is true
    // again by the time the notice has been dismissed.
    MyADManager::Instance()->RewardIsStandBY = false;
    AskForVideo();
    Run(1);
    const Ref<SceneObject> notice = MissRewardView::Instance()->Object();
    EXPECT_TRUE(notice->Get<ViewItemDisplay>()->isShowing());
    finger.Tap(notice->Find("Card/OkBtn"));
    Run(1);
    EXPECT_FALSE(notice->Get<ViewItemDisplay>()->isShowing());
    EXPECT_TRUE(MyADManager::Instance()->RewardIsStandBY);
}

TEST_F(CardAdPluginTest, WithoutPlaceholdersNoAdvertShowsOrTakesRoom) {
    Begin(false);
    Plugin().ShowSplash();
    Plugin().ShowAdmobInterstitial();
    Plugin().ShowChartBoostInterstitial();
    EXPECT_FALSE(Card());
    EXPECT_FALSE(Scene::FindObject("Banner"));
    EXPECT_EQ(MyADBannerManager::Instance()->GetBannerHeight(), 0);
}

TEST_F(CardAdPluginTest, ThePlaceholderBannerOutlastsScenesAndInterstitialsGoByThemselves) {
    Screen::Resize({2560, 1440});
    Begin(true);
    Build([] {
        Node::Root("Advert").Add<MyInterADShow>()->IsAutoShowGGInter = true;
        // The adverts from `Begin` outlast the change of scene, so a second call adds nothing and
        // returns an empty result.
        EXPECT_FALSE(AddAdverts());
    });
    // The interstitial is up as soon as the scene is built, and leaves within three seconds
    // without a touch, while the banner stays.
    EXPECT_TRUE(Scene::FindObject("Interstitial"));
    Run(3);
    EXPECT_FALSE(Card());
    EXPECT_TRUE(Scene::FindObject("Banner"));
    EXPECT_EQ(MyADBannerManager::Instance()->GetBannerHeight(), 70);
    MyADManager::Instance()->HideBanner();
    EXPECT_FALSE(Scene::FindObject("Banner"));
}

TEST_F(CardAdPluginTest, TheExitDialogShieldsTheSceneAndQuitsOnlyWhenTold) {
    Begin();
    int taps = 0;
    const Node beneath = canvas.Layer("Beneath").Touchable();
    beneath.Add<Button>()->onClick.Add(Counting(taps));
    Plugin().ShowExit();
    finger.Tap(Vec2{20, 20});
    TapOnCard("Stay");
    // Covers both taps, the one beside the dialog and the one on its button: neither may reach the
    // layer beneath.
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(Card());
    EXPECT_FALSE(App::HasQuit());
    Plugin().ShowExit();
    TapOnCard("Quit");
    EXPECT_TRUE(App::HasQuit());
}

TEST_F(CardAdPluginTest, TheBackKeysPagesWaitForACardOfTheGameAndTakeThePlaceOfTheirOwn) {
    Devices::Current().adPlugin = std::make_shared<CardAdPlugin>(false);
    Modal help;
    // Builds its own scene instead of calling `Begin`, because the help window has to be part of
    // it.
    Build([&] {
        AddAdverts();
        help = AddModal(Node::RootCanvas(), "Help", {400, 300});
    });
    help.display->Show(true);
    Run(1);
    Plugin().ShowCommon();
    Plugin().ShowExit();
    Run(0.1);
    // With the help window open, neither request puts up a card.
    EXPECT_FALSE(Card());
    help.display->Hide(true);  // On its way out, it no longer counts.
    Plugin().ShowCommon();
    Run(0.1);
    ASSERT_TRUE(Card());
    Plugin().ShowExit();
    Run(0.1);
    EXPECT_EQ(Card()->Object()->name, "Exit");
    // The exit card replaces the common one, so two cards are never stacked.
    EXPECT_EQ(Scene::FindAll<AdvertCard>().size(), 1);
}

TEST_F(CardAdPluginTest, OpensOnlyWebAndStoreLinks) {
    Begin();
    const std::vector<std::string> good{"http://a.test/", "https://a.test/?q=$(x)", "market://details?id=a"};
    for (const std::string& link : good) Plugin().ShowNewGame(link);
    // `httpx` begins like an allowed scheme, so the scheme has to match as a whole. The good links
    // must arrive unchanged and in order, even with `$(x)` in one.
    for (const char* link : {"", "file:///etc/passwd", "javascript:x()", "--help", "httpx://a.test"}) {
        Plugin().ShowNewGame(link);
    }
    // A refused link may hold control characters, and the raw escape must not reach the log.
    Plugin().ShowNewGame("\x1b[2J");
    EXPECT_EQ(openedLinks, good);
    EXPECT_EQ(TimesLogged("\x1b"), 0);
}

}  // namespace
}  // namespace shop::content
