/*
 * Checks the consent gate, the rating prompt, the links to pages and to the store, and the notice
 * for a link that fails. Most tests put a small scene together from plain buttons, while the last
 * one opens the real first scene. Results are read from the calls that the fake ad plugin noted,
 * from openedLinks and from the state of the views. Preferences outlive Restart, which shows
 * whether an answer was remembered.
 */
#include <algorithm>

#include "content/adverts/card_ad_plugin.h"
#include "content/content.h"
#include "platform/storage/files.h"
#include "services/adverts/my_ad_manager.h"
#include "services/store/link_notice.h"
#include "services/store/privacy_policy.h"
#include "services/store/store_buttons.h"
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

using Texts = std::vector<std::string>;

class StoreTest : public GameTest {
protected:
    static Ref<Button> ButtonAt(Node parent, float x) {
        return parent.Child("Button").At(x, 0).Touchable().Add<Button>();
    }

    /// The bridge is among what the gate hides.
    Ref<PrivacyPolicyView> OpenTitle() {
        Build([&] {
            const auto gate = canvas.Add<PrivacyPolicyView>();
            const Node panel = canvas.Child("Consent");
            gate->privacyPolicyGO = panel;
            gate->comitBtn = ButtonAt(panel, -200);
            gate->cancelBtn = ButtonAt(panel, 0);
            gate->linkBtn = ButtonAt(panel, 200);
            const Node adverts = Node::RootCanvas("Adverts");
            adverts.Add<MyADManager>()->isAutoShowBanner = false;
            gate->StartGOArray = {adverts};
        });
        // Build has pointed canvas at the new scene, so the gate is looked up there.
        return canvas.Get<PrivacyPolicyView>();
    }

    /// True when the prompt comes up.
    bool VisitHall() {
        Build([&] {
            const Node panel = canvas.Child("RateUs");
            prompt = panel.Add<RateUsCtrl>();
            prompt->comitBtn = ButtonAt(panel, -200);
            prompt->cancelBtn1 = ButtonAt(panel, 0);
            prompt->cancelBtn2 = ButtonAt(panel, 200);
        });
        // After 0.6 seconds a prompt that comes up has reached an alpha of exactly 1.
        Run(0.6);
        return prompt->Object()->Get<AlphaGroup>()->alpha == 1;
    }

    Ref<RateUsCtrl> prompt;
};

TEST_F(StoreTest, NothingStartsBeforeConsentWhichIsAskedUntilItIsGiven) {
    finger.Tap(OpenTitle()->cancelBtn->Object());
    EXPECT_TRUE(App::HasQuit());
    // The bridge sits on an object that the gate keeps hidden, so it has not registered itself.
    EXPECT_FALSE(MyADManager::Instance());

    Restart();
    finger.Tap(OpenTitle()->comitBtn->Object());
    // The fake plugin is shared by all runs of the test. Emptying its list here keeps these two
    // calls out of the last check.
    EXPECT_EQ(std::exchange(adPlugin->calls, {}), (Texts{"ShowSplash", "ShowBanner"}));

    Restart();
    EXPECT_FALSE(OpenTitle()->privacyPolicyGO->IsActive());
    EXPECT_EQ(adPlugin->calls, (Texts{"ShowSplash", "ShowBanner"}));
}

TEST_F(StoreTest, ThePrivacyLinksLeadToPagesThatExist) {
    finger.Tap(OpenTitle()->linkBtn->Object());
    const auto button = ButtonAt(canvas, 400)->Object();
    button->Add<PrivacyPolicyBtn>();
    Frame();
    finger.Tap(button);

    Texts pages;
    // The expected links are made from the files on disk, so a link to a page that is missing or
    // renamed is counted 0 times.
    for (const auto& page : std::filesystem::directory_iterator(Devices::Current().assetFolder / "privacy")) {
        pages.push_back(Files::LinkTo(page));
    }
    ASSERT_EQ(openedLinks.size(), 2u);
    for (const std::string& link : openedLinks) EXPECT_EQ(std::ranges::count(pages, link), 1) << link;
    // Each UTF-8 byte outside the plain set is escaped: the space becomes %20, the three bytes of
    // 店 become %E5%BA%97, and # becomes %23, since a bare # would begin a fragment. Slashes stay.
    EXPECT_EQ(Files::LinkTo("/my games/店#1.html"), "file:///my%20games/%E5%BA%97%231.html");
}

TEST_F(StoreTest, ThePromptWaitsForItsVisitAndTwoMinutesAndEndsWithARating) {
    Node::Root("Adverts").Add<MyADManager>()->isAutoShowBanner = false;
    // Visits 1 to 3 are too few and visit 4 brings the prompt. Visits 5 to 7 follow within
    // seconds, so they show nothing and leave the stored count at 4.
    for (int visit = 1; visit <= 7; ++visit) EXPECT_EQ(VisitHall(), visit == 4) << visit;
    EXPECT_EQ(Prefs::GetInt("MapLoadTime"), 4);
    Run(120);
    ASSERT_TRUE(VisitHall());

    finger.Tap(prompt->comitBtn->Object());
    EXPECT_EQ(adPlugin->calls, Texts{"RateUs"});
    // The wait is over again after 121 seconds, so the visits below stay without a prompt because
    // of the rating and not because of the time.
    Run(121);
    EXPECT_FALSE(prompt->Object()->Get<AlphaGroup>()->blocksTouches);
    for (int visit = 1; visit <= 4; ++visit) EXPECT_FALSE(VisitHall());
}

TEST_F(StoreTest, MoreGamesSearchesForThePublisher) {
    const auto bridge = Node::Root("Adverts").Add<MyADManager>();
    const auto button = ButtonAt(canvas, 0)->Object();
    button->Add<MoreGameBtn>();
    Frame();
    finger.Tap(button);
    // The type changes between two taps on the same button, so the button has to read it at each
    // tap rather than once at the start.
    bridge->companyType = static_cast<CompanyType>(5);
    finger.Tap(button);
    EXPECT_EQ(openedLinks, (Texts{"market://search?q=pub%3AOrvel Moor&c=apps",
                                  "market://search?q=pub%3ATarnwick&c=apps"}));
}

TEST_F(StoreTest, AGrownUpIsToldOfALinkThatCannotBeOpenedAndWhereAPageIs) {
    // The plugin is swapped before the scene opens, so that calls reach CardAdPlugin and not the
    // fake, which would only note them.
    Devices::Current().adPlugin = std::make_shared<content::CardAdPlugin>(false);
    // Consent is not stored first, as OpenScene would do, so the card with Decline and Agree is
    // up.
    content::OpenFirstScene();
    Run(3);
    const Ref<LinkNotice> notice = Scene::Find<LinkNotice>();
    const auto tap = [&](std::string_view name) {
        finger.Tap(Scene::FindObject(name));
        Run(1);
    };
    // Exactly one of the two texts may be active: pageWords for a page on this computer, linkWords
    // for other links.
    const auto says = [&](bool page) {
        return notice->view->isShowing() && notice->pageWords->IsActive() == page &&
               notice->linkWords->IsActive() != page;
    };
    tap("Policy");
    EXPECT_FALSE(notice->view->isShowing());

    // The opener still notes each link but now answers false, which is why openedLinks can be
    // checked after a failure.
    linksOpen = false;
    tap("Policy");
    EXPECT_TRUE(says(true));
    const std::filesystem::path page = Devices::Current().assetFolder / "privacy" / "policy.html";
    EXPECT_EQ(notice->pagePlace->text, page.string());
    EXPECT_EQ(openedLinks.back(), Files::LinkTo(page));
    const Rect card = notice->view->Object()->Find("Card")->WorldRect();
    // A rectangle that holds both opposite corners of a button covers all of it.
    for (const char* button : {"Decline", "Agree"}) {
        const Rect under = Scene::FindObject(button)->WorldRect();
        EXPECT_TRUE(card.Contains(under.min) && card.Contains(under.max))
            << button << " shows below the note";
    }
    tap("Ok");
    EXPECT_FALSE(notice->view->isShowing());

    for (const char* button : {"Agree", "LanguageButton", "MoreGames"}) tap(button);
    EXPECT_TRUE(says(false));
    tap("Ok");
    // A file link given to ShowNewGame brings up the notice and never reaches the opener.
    NativeAdPlugin::Current().ShowNewGame("file:///etc/passwd");
    Run(1);
    EXPECT_TRUE(says(false));
    EXPECT_EQ(std::ranges::count(openedLinks, "file:///etc/passwd"), 0);
}

}  // namespace
}  // namespace shop
