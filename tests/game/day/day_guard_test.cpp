/*
 * Checks when leaving the shop, by the home button or the back key, first asks whether the day
 * should be given up. Each test begins with a prepared day, sets how much has been done in it, and
 * opens a scene. It then sees whether the question shows, a scene loads or the advert plugin is
 * called. Other open cards matter too: they hold back the question for the back key but not for
 * the home button.
 */
#include "game/day/day_guard.h"

#include "content/adverts/card_ad_plugin.h"
#include "content/opening_day.h"
#include "services/store/store_buttons.h"
#include "support/game_test.h"
#include "ui/buttons/button_package.h"
#include "ui/panels/card_shade.h"

namespace shop {
namespace {

using Day = SupermarketGameManager;
using Calls = std::vector<std::string>;

class GoingHome : public GameTest {
protected:
    // Begin is a separate method so that a test with several cases can start each one on a fresh
    // day.
    GoingHome() { Begin(); }

    /// A day in the shop, with a customer to be weighed.
    void Begin() {
        content::PrepareDayFor("称重", "GouWu");
        day = Day::Instance();
    }

    void Tap(std::string_view button) {
        // The button is looked up by its path below the parent of the ButtonPackage object, so
        // callers name it from there, as in "Menu/OpenBtn". The wait afterwards gives moving
        // panels time to settle before the next tap.
        finger.Tap(ButtonPackage::Instance()->Object()->Parent()->Find(button));
        Run(0.6);
    }

    void PressHomeIn(std::string_view scene) {
        SceneLoader::Open(scene);
        Run(1);
        // The menu has to be opened before its home button can be tapped.
        Tap("Menu/OpenBtn");
        Tap("Menu/HomeBtn");
    }

    /// The hall on a day with takings at stake, on the fourth visit, which asks for a rating.
    void OpenTheHallAtStakeUnderTheRatingCard() {
        day->EarnGoldAdd(30);
        Prefs::SetInt("MapLoadTime", 3);
        SceneLoader::Open("Map");
        Run(1);
    }

    void PressBack() {
        finger.Press(Key::Back);
        Run(0.6);
    }

    // Looked up anew at each call, because a guard kept from an earlier scene would not be the one
    // now on screen.
    Ref<ViewItemDisplay> Question() const { return Scene::Find<DayGuard>()->question; }

    Ref<Day> day;
};

TEST_F(GoingHome, EveryShopSceneAsksBeforeTakingsAreDropped) {
    // Earned once, before the loop: staying must keep the takings, or the scenes after the first
    // would have nothing to ask about.
    day->EarnGoldAdd(30);
    for (const char* scene : {"Map", "糖果架", "称重", "收银台"}) {
        SCOPED_TRACE(scene);
        PressHomeIn(scene);
        Tap("Menu/HomeBtn");  // A second tap must not answer the question.
        ASSERT_FALSE(SceneLoader::IsLoading());
        EXPECT_TRUE(Question()->isShowing());
        Tap("LeaveCard/Card/Keep/Large/StayBtn");
        Run(1);
        EXPECT_FALSE(Question()->isShowing());
        EXPECT_EQ(Scene::Name(), scene);
    }
}

TEST_F(GoingHome, AsksWheneverLeavingWouldUndoSomethingDoneToday) {
    struct Today {
        const char* what;
        int part;
        bool taskDue;
        int takings;
        bool settled;
        bool asks;
    };
    // The day is free to leave at its very start, while the task is still due, and again once it
    // is settled, even though its takings were 30. In between, a finished task, an opened shop or
    // a payment is each enough to make the guard ask.
    for (const Today& today : {Today{"nothing yet", Day::kPreparation, true, 0, false, false},
                               {"the morning's task", Day::kPreparation, false, 0, false, true},
                               {"opened the shop", Day::kTrading, false, 0, false, true},
                               {"taken payment", Day::kTrading, false, 30, false, true},
                               {"reached the evening", Day::kSummary, false, 30, false, true},
                               {"settled", Day::kSummary, false, 30, true, false}}) {
        SCOPED_TRACE(today.what);
        Begin();
        day->currentPartIndex = today.part;
        // Stands for the morning's task: true while it still has to be done, false once it is
        // finished.
        day->isDaSaoBingGui = today.taskDue;
        day->EarnGoldCoins = today.takings;
        // Settling must come after the takings are set, since it is what closes the account on
        // them.
        if (today.settled) day->GoldFinishAdd();
        PressHomeIn("糖果架");
        // Checked before more time is run: either the question is raised or loading has already
        // begun.
        EXPECT_EQ(SceneLoader::IsLoading(), !today.asks);
        Run(3);
        if (!today.asks) {
            EXPECT_EQ(Scene::Name(), "Start");
            continue;
        }
        ASSERT_TRUE(Question()->isShowing());
        const Ref<DayGuard> guard = Scene::Find<DayGuard>();
        // The coins at stake, or else the open shop.
        EXPECT_EQ(guard->takingsShown[0]->IsActive(), today.takings > 0);
        EXPECT_EQ(guard->dayShown[0]->IsActive(), today.takings == 0);
        // The home button leads to the title, so that way out is offered and leaving the game is
        // not.
        EXPECT_TRUE(guard->toTitle->IsActive());
        EXPECT_FALSE(guard->outOfGame->IsActive());
    }
}

TEST_F(GoingHome, TheBackKeyAsksTooBeforeTheGameIsLeft) {
    day->EarnGoldAdd(30);
    SceneLoader::Open("Map");
    Run(1);
    // Drops the calls made while the scenes opened, so that what follows counts those of the back
    // key alone.
    adPlugin->calls.clear();
    PressBack();  // The first press of a run only shows the common page.
    PressBack();
    EXPECT_EQ(adPlugin->calls, Calls{"ShowCommon"});
    ASSERT_TRUE(Question()->isShowing());
    EXPECT_TRUE(Scene::Find<DayGuard>()->outOfGame->IsActive());
    EXPECT_FALSE(Scene::Find<DayGuard>()->toTitle->IsActive());
    PressBack();  // Nor does another press answer it.
    EXPECT_EQ(adPlugin->calls, Calls{"ShowCommon"});

    // Confirming closes the question and goes on to the exit page that the back key would
    // otherwise have shown at once.
    Tap("LeaveCard/Card/Lose/Small/QuitBtn");
    EXPECT_EQ(adPlugin->calls, (Calls{"ShowCommon", "ShowExit"}));
    EXPECT_FALSE(Question()->isShowing());
}

TEST_F(GoingHome, TheBackKeyAsksOnlyOnceNoOtherCardIsOpen) {
    OpenTheHallAtStakeUnderTheRatingCard();
    PressBack();
    // The first press went to the common page. This one would ask, but the rating card is still
    // open, so the question waits until the card is cancelled and the key is pressed once more.
    PressBack();
    EXPECT_FALSE(Question()->isShowing());
    finger.Tap(Scene::Find<RateUsCtrl>()->cancelBtn1->Object());
    PressBack();
    EXPECT_TRUE(Question()->isShowing());
}

TEST_F(GoingHome, TheHomeButtonAsksThoughACardOfTheGameIsOpen) {
    OpenTheHallAtStakeUnderTheRatingCard();
    // Makes sure the case is real: without an open card the test would prove nothing.
    ASSERT_TRUE(CardShade::AnyOpen());
    Scene::Find<DayGuard>()->GoHome();  // As the menu's home button does over the evening's card.
    Run(0.6);
    EXPECT_TRUE(Question()->isShowing());
}

TEST_F(GoingHome, LeavingTheGameFromTheQuestionSwapsItForTheExitCardEvenAsItArrives) {
    // Puts real cards on the screen in place of the recorded calls, so that the question and the
    // exit card can meet.
    Devices::Current().adPlugin = std::make_shared<content::CardAdPlugin>(false);
    day->EarnGoldAdd(30);
    SceneLoader::Open("Map");
    Run(1);
    PressBack();  // The common page
    finger.Tap(Scene::Find<content::AdvertCard>()->card->Find("Close"));
    // Pressed directly, not through PressBack, whose wait of 0.6 seconds would let the question
    // finish arriving. After 0.2 seconds it is still on its way when the button is tapped.
    finger.Press(Key::Back);
    Run(0.2);
    finger.Tap(Scene::Find<DayGuard>()->outOfGame);
    Run(0.1);
    const Ref<content::AdvertCard> card = Scene::Find<content::AdvertCard>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Object()->name, "Exit");
    // The exit card is named here so that it does not count itself; any other card still open,
    // such as the question, would fail the test.
    EXPECT_FALSE(CardShade::AnyOpen(card->Object()));
}

TEST_F(GoingHome, TheBackKeyOffersToLeaveAtOnceWhenNothingWouldBeLost) {
    // A settled day has nothing to lose, so the second press goes straight to the exit page.
    day->GoldFinishAdd();
    SceneLoader::Open("Map");
    Run(1);
    adPlugin->calls.clear();
    PressBack();
    PressBack();
    EXPECT_EQ(adPlugin->calls, (Calls{"ShowCommon", "ShowExit"}));
    EXPECT_FALSE(Question()->isShowing());
}

}  // namespace
}  // namespace shop
