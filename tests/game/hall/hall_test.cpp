/*
 * Plays the shop hall in its real scene, from the morning's chores through customers and
 * restocking to the evening summary and upgrades. A test sets the state on the day manager, enters
 * the hall, taps buttons and lets time run, then checks what is displayed and stored. The day
 * object outlives the scene, while hall is looked up again at each entry. State that the hall
 * should show must therefore be set before Enter. Several tests enter twice, to prove that coming
 * back does not count something again.
 */
#include <algorithm>

#include "content/opening_day.h"
#include "foundation/saving/display_sl.h"
#include "game/customers/customer_display.h"
#include "game/economy/gold_coin_display.h"
#include "game/economy/upgrade_offer.h"
#include "game/hall/supermarket_display_ctrl.h"
#include "support/game_test.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

using Action = SupermarketGameManager::CustomerActionTypeEnum;

/// The real hall, on a day with nothing left to clean.
class Hall : public GameTest {
protected:
    Hall() {
        Prefs::SetInt("RateUs1Time", 1);
        day = content::BeginQuietMorning();
    }

    /// Comes into the hall, as from any other scene.
    void Enter(double seconds) {
        // The instance is fetched after opening, since a hall or customer kept from an earlier
        // visit belongs to the scene that was left. Take other references to scene objects anew as
        // well.
        SceneLoader::Open("Map");
        hall = SupermarketDisplayCtrl::Instance();
        Run(seconds);
    }

    void Tap(Ref<Button> button, double seconds = 1.5) {
        finger.Tap(button->Object());
        Run(seconds);
    }

    void Trade(Action action) {
        // Initialisation runs first, so that the assignments below have the last word on these
        // fields. A test that needs shelves fills the list after this call.
        day->Part2Init();
        day->customersNum = day->customersNumMax = 4;
        day->shelfNameList.clear();
        day->customerActionType = action;
    }

    Ref<SupermarketGameManager> day;
    Ref<SupermarketDisplayCtrl> hall;
};

TEST_F(Hall, StaysShutUntilTheTaskIsDone) {
    // One pending chore is enough to block trading: its button is the sole one in the cleaning
    // pack, and six seconds after the opening button is tapped the day is still in preparation.
    day->isDaSaoBingGui = true;
    Enter(2);
    EXPECT_EQ(hall->qingJieBtnPack->GetAllInChildren<Button>(), Refs<Button>{hall->bingGuiQingJieBtn});
    Tap(hall->yunYingBtn, 6);
    EXPECT_EQ(day->currentPartIndex, SupermarketGameManager::kPreparation);
}

TEST_F(Hall, CountsADayOnceThoughTheChildLeavesWhileItOpens) {
    Enter(2);
    // Two seconds are too short for the opening to finish, so the hall is left halfway and opened
    // again. The second tap gets its full six seconds, and the day number must still be 1.
    Tap(hall->yunYingBtn, 2);
    Enter(2);
    Tap(hall->yunYingBtn, 6);
    EXPECT_EQ(day->tianShu, 1);
    EXPECT_EQ(day->currentPartIndex, SupermarketGameManager::kTrading);
}

TEST_F(Hall, LeadsTheCustomerToShelfScaleAndDesk) {
    // The place is a pointer to member, so it is read from the customer of the current scene at
    // each call rather than from one that an earlier Enter has replaced.
    const auto expectAt = [&](Ref<Button> button, Ref<SceneObject> CustomerDisplayCtrl::*place) {
        EXPECT_EQ(hall->gouMaiBtnPack->GetAllInChildren<Button>(), Refs<Button>{button});
        EXPECT_EQ(CustomerDisplayCtrl::Instance()->Object()->Parent(),
                  *CustomerDisplayCtrl::Instance().*place);
    };
    Trade(Action::Mai);
    day->shelfNameList = {"ShuiGuo"};
    Enter(2);
    expectAt(hall->shuiGuoGouMaiBtn, &CustomerDisplayCtrl::shuiGuo);

    // The list held a single shelf. Once that is done, fruit still to be weighed sends the
    // customer to the scale, and an empty fruit list sends them to the desk.
    day->NextShelf();
    day->fruitsShoppingItems = {{"梨", 1}};
    Enter(2);
    expectAt(hall->chengZhongBtn, &CustomerDisplayCtrl::chengZhongTai);

    day->fruitsShoppingItems.clear();
    Enter(2);
    expectAt(hall->fuZhangBtn, &CustomerDisplayCtrl::shouYinTai);
}

TEST_F(Hall, ShowsTheCustomerInTheirLookWithBasketOrBagAndHopsToThePlace) {
    // True when all parts are on, which also holds for an empty list. EXPECT_FALSE on it proves
    // that at least one part is off, not that all of them are.
    const auto carries = [](const Refs<SceneObject>& parts) {
        return std::ranges::all_of(parts, [](const Ref<SceneObject>& part) { return part->IsActiveSelf(); });
    };
    Trade(Action::Mai);
    day->shelfNameList = {"DianZi"};
    day->customerId = 2;
    Enter(0.6);
    Ref<CustomerDisplayCtrl> customer = CustomerDisplayCtrl::Instance();
    for (int look = 0; look < customer->displayParent->ChildCount(); ++look)
        EXPECT_EQ(customer->displayParent->Child(look)->IsActive(), look == 2);
    EXPECT_TRUE(carries(customer->gouWuLanArray));
    EXPECT_FALSE(carries(customer->gouWuDaiArray));

    // The hop is caught midway: 0.9 seconds after entering the customer is hidden, and at 1.8
    // seconds they stand at the shelf.
    Run(0.3);
    EXPECT_FALSE(MyUGUI::IsDisplay(customer->Object()));
    Run(0.9);
    EXPECT_EQ(customer->Object()->Parent(), customer->DianZi);
    EXPECT_TRUE(Near(customer->Object()->Position(), customer->DianZi->Position()));
    // An unknown place name must leave the customer where they are.
    customer->JumpTo("nowhere", true);
    Run(1.2);
    EXPECT_EQ(customer->Object()->Parent(), customer->DianZi);

    day->customerActionType = Action::FuZhangEnd;
    Enter(0.1);
    customer = CustomerDisplayCtrl::Instance();
    EXPECT_TRUE(carries(customer->gouWuDaiArray));
    EXPECT_FALSE(carries(customer->gouWuLanArray));
}

TEST_F(Hall, CountsADepartureOnceThoughItIsShownTwice) {
    // The pending restocking keeps the departure on show for both visits. The count goes from 4 to
    // 3 on the first and must stay 3 on the second.
    Trade(Action::FuZhangEnd);
    day->isBuHuoDianZi = true;
    Enter(1);
    Enter(4);
    EXPECT_EQ(hall->renShuTxt->text, "3");
    EXPECT_EQ(hall->buHuoBtnPack->GetAllInChildren<Button>(), Refs<Button>{hall->dianZiBuHuoBtn});

    // With nothing left to restock, the next customer comes in to buy. Their own departure must
    // count again, from 3 to 2, so the guard against double counting may not outlast the customer
    // it was meant for.
    day->isBuHuoDianZi = false;
    Enter(2);
    EXPECT_EQ(day->customerActionType, Action::Mai);
    day->MoveOutCustomer();
    EXPECT_EQ(day->customersNum, 2);
}

TEST_F(Hall, SettlesOnceThoughTheChildComesBackToTheSummary) {
    Trade(Action::BuHuo);
    day->customersNum = 0;
    day->GoldReduce(20);
    day->EarnGoldAdd(50);
    day->ReplenishmentGoldCoins = 12;
    // The texts are the same on both visits, but the offer to double the gold belongs to the
    // first. The stored 118 coins must not change on the second visit, which shows that the day
    // was settled once.
    for (const bool isFirstVisit : {true, false}) {
        Enter(2);
        EXPECT_EQ(hall->zongJieRenShuTxt->text, "X 4");
        EXPECT_EQ(hall->zongJieHuaFeiTxt->text, "- 20");
        EXPECT_EQ(hall->buHuoTxt->text, "- 12");
        EXPECT_EQ(hall->zongJieZhuanQianTxt->text, "+ 50");
        EXPECT_EQ(hall->doubleGoldBtn->Object()->IsActive(), isFirstVisit);
        Tap(hall->kuCunBtn, 0.5);
        EXPECT_FALSE(hall->kuCunBtn->interactable);
        EXPECT_EQ(Prefs::GetInt("goldCoin"), 118);
    }
}

TEST_F(Hall, SellsTheUpgradeLastOfferedAndOnlyWhenItCanBePaid) {
    // One coin short of the price of 600, so the commit is refused and the purse stays as it is.
    day->goldCoin = 599;
    day->LvDianZi = 1;
    Enter(2);
    const Ref<LvUpCheckView> offer = LvUpCheckView::Instance();
    const Ref<Button> close = offer->Object()->Find("ClearOfBanner/Card/CloseBtn")->Get<Button>();
    Tap(hall->shengJiPackShowBtn, 2);
    Tap(hall->dianZiLvUpBtn);
    Tap(offer->commitBtn);
    EXPECT_EQ(offer->priceTxt->text, "600");
    EXPECT_TRUE(offer->commitBtn->Object()->Find("Locked")->IsActive());
    EXPECT_EQ(day->goldCoin, 599);
    Tap(close);

    // Exactly the price is enough. Another section's offer is opened and closed first, to prove
    // that the purchase goes to the offer opened last and leaves LvTangGuo at 0.
    day->goldCoin = 600;
    Tap(hall->tangGuoLvUpBtn);
    Tap(close);
    Tap(hall->dianZiLvUpBtn);
    EXPECT_TRUE(offer->dianZiArray[2]->IsActive());
    // No time passes between the two taps, so the second arrives while the first purchase is still
    // under way. It must not charge again, hence 600 spent and not 1200.
    Tap(offer->commitBtn, 0);
    Tap(offer->commitBtn, 3);
    EXPECT_EQ(Prefs::GetInt("goldCoin"), 0);
    EXPECT_EQ(Prefs::GetInt("LvDianZi"), 2);
    EXPECT_EQ(Prefs::GetInt("LvTangGuo"), 0);
    EXPECT_EQ(day->SpendGoldCoins, 600);
    EXPECT_EQ(GoldCoinDisplay::Instance()->valueTxt->text, "0");
    EXPECT_FALSE(hall->dianZiLvUpBtn->Object()->IsActive());
    // At level 2 entry 2 of this array is displayed. The drinks array works the other way round:
    // there an entry is displayed while the level is below its index.
    EXPECT_FALSE(MyUGUI::IsDisplay(hall->dianZiArray[1]));
    EXPECT_TRUE(MyUGUI::IsDisplay(hall->dianZiArray[2]));
}

TEST_F(Hall, CoversTheGoodsOfHigherLevels) {
    for (int level = 0; level <= Section::kTopLevel; ++level) {
        day->LvYinLiao = level;
        Enter(0.1);
        // At level 0 both entries are displayed, at level 1 just entry 2, and at level 2 neither.
        EXPECT_EQ(MyUGUI::IsDisplay(hall->yinLiaoArray[1]), level < 1);
        EXPECT_EQ(MyUGUI::IsDisplay(hall->yinLiaoArray[2]), level < 2);
    }
}

TEST_F(Hall, ShowsAllOfTheShopkeeperInEveryGarmentOnEveryScreen) {
    for (const glm::ivec2& pixels : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{1680, 720}}) {
        // The size is set before entering, so that the hall is laid out for it. The three sizes
        // have the proportions 16:9, 4:3 and 21:9.
        Screen::Resize(pixels);
        Enter(0.1);
        const Ref<SceneObject> shopkeeper = hall->displaySL->Object();
        const Rect screen = shopkeeper->Root()->WorldRect();
        // Every garment is drawn on the figure's whole canvas, so none is cut while that is on screen.
        for (const Ref<Image>& garment : shopkeeper->GetAllInChildren<Image>(Inactive::Include)) {
            const Rect drawn = garment->Object()->WorldRect();
            EXPECT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max))
                << garment->Object()->name << " at " << pixels.x << "x" << pixels.y;
        }
    }
}

}  // namespace
}  // namespace shop
