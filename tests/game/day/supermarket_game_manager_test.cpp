/*
 * Checks the shop day's manager: the purse, the morning's preparation, the customers, the
 * settlement and what gets stored. Start builds a scene with a manager and then takes the shared
 * instance, which may be one that outlived an earlier scene. Random choices are tested by
 * repeating them 200 times, and stored values are set before Start because they are read as the
 * manager comes up.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "content/kit/shop_day.h"
#include "game/day/sections.h"
#include "support/game_test.h"

namespace shop {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

class ShopDay : public GameTest {
protected:
    void Start() {
        Build([] { content::AddShopDayManager(); });
        day = SupermarketGameManager::Instance();
    }

    Ref<SupermarketGameManager> day;
};

TEST_F(ShopDay, BeginsWithAHundredCoinsAndOutlivesLaterManagers) {
    Start();
    EXPECT_EQ(Prefs::GetInt("goldCoin"), 100);
    EXPECT_EQ(day->currentPartIndex, SupermarketGameManager::kNoDay);
    day->Part1Init();
    day->GoldReduce(30);

    // The second scene brings a manager of its own, which must give way to the first. The purse of
    // 100 - 30 = 70 and the part of the day show which one is left.
    Start();
    EXPECT_EQ(Scene::FindAll<SupermarketGameManager>().size(), 1U);
    EXPECT_EQ(day->currentPartIndex, SupermarketGameManager::kPreparation);
    EXPECT_EQ(day->goldCoin, 70);
}

TEST_F(ShopDay, EveryMorningHasFullShelvesAndOneOfTheTenTasks) {
    Start();
    std::set<std::string_view> met;
    // Enough mornings to meet every task: if the ten are equally likely, the chance that one never
    // comes up is below one in a hundred million.
    for (int morning = 0; morning < 200; ++morning) {
        // Marks every shelf as partly sold, so an empty text afterwards proves that the morning
        // refilled it.
        for (const Section& section : Section::All()) Prefs::SetText(section.key, "gone,");
        day->Part1Init();
        int due = 0;
        for (const CleaningTask& task : CleaningTask::All()) {
            // Reads the flag through the task's member pointer and clears it in the same step, so
            // a task due today is not counted again tomorrow.
            if (!std::exchange(*day.*task.isDue, false)) continue;
            ++due;
            met.insert(task.key);
        }
        ASSERT_EQ(due, 1);
        for (const Section& section : Section::All()) ASSERT_EQ(Prefs::GetText(section.key), "");
    }
    EXPECT_EQ(met.size(), 10U);
}

TEST_F(ShopDay, EachCustomerLooksNewAndWantsWhatIsWeighedLast) {
    Start();
    std::set<int> crowds;
    std::set<std::size_t> wishCounts;
    for (int customer = 0; customer < 200; ++customer) {
        // Must be read before Part2Init replaces it, as two customers in a row may not look the
        // same.
        const int previous = day->customerId;
        day->Part2Init();
        ASSERT_NE(day->customerId, previous);
        const auto& wishes = day->shelfNameList;
        ASSERT_EQ(std::set(wishes.begin(), wishes.end()).size(), wishes.size());
        // Fruit and vegetables, "ShuiGuo" and "ShuCai", are weighed and must stand behind all
        // other wishes. A list with one of them ahead of another kind is not partitioned and
        // fails.
        ASSERT_TRUE(std::ranges::is_partitioned(
            wishes, [](auto& key) { return key != "ShuiGuo" && key != "ShuCai"; }));
        crowds.insert(day->customersNum);
        wishCounts.insert(wishes.size());
    }
    // Every crowd size from 3 to 5 and both lengths of wish list must have turned up, and no
    // others.
    EXPECT_EQ(crowds, (std::set{3, 4, 5}));
    EXPECT_EQ(wishCounts, (std::set<std::size_t>{2, 3}));
}

TEST_F(ShopDay, SettlesOnceADayWithoutOverflow) {
    struct Accounts {
        int balance, spent, takings, restocking;
        bool doubled;
        int expected;
    };
    Start();
    // The settlement is balance - spent + takings - restocking: 100 - 20 + 50 - 12 = 118, and
    // doubling adds another 50 for 168. A loss may push the purse below zero. Sums beyond the
    // range of int stop at its ends: kMost - 5 + 50 - 12 would be 33 too high and gives kMost, and
    // the last case stops at the lowest int, -kMost - 1.
    for (const Accounts& accounts : {Accounts{100, 20, 50, 12, false, 118},
                                     {100, 20, 50, 12, true, 168},
                                     {0, 0, 3, 10, false, -7},
                                     {kMost - 5, 0, 50, 12, false, kMost},
                                     {0, 0, kMost, 0, true, kMost},
                                     {-kMost, 20, 0, 12, false, -kMost - 1}}) {
        // Starts a new day, without which the settlement of the case before would block this one.
        day->Part1Init();
        day->goldCoin = accounts.balance;
        day->GoldReduce(accounts.spent);
        day->EarnGoldAdd(accounts.takings);
        day->ReplenishmentGoldCoins = accounts.restocking;
        accounts.doubled ? day->GoldFinishAdd2() : day->GoldFinishAdd();
        // A second settlement on the same day must add nothing, even the doubled one.
        day->GoldFinishAdd2();
        EXPECT_EQ(day->goldCoin, accounts.expected) << accounts.balance;
    }
}

TEST_F(ShopDay, BringsStoredLevelsIntoRange) {
    // Levels run from 0 to 2: 7 comes down to 2, -1 goes up to 0, and 1 is kept.
    Prefs::SetInt("LvTangGuo", 7);
    Prefs::SetInt("LvShuiGuo", -1);
    Prefs::SetInt("LvDianZi", 1);
    Start();
    EXPECT_EQ(day->LvTangGuo, 2);
    EXPECT_EQ(day->LvShuiGuo, 0);
    EXPECT_EQ(day->LvDianZi, 1);
}

TEST_F(ShopDay, ASaveBeforeAnyVisitToTheWardrobeKeepsPurchases) {
    Prefs::SetText("dressUpSaveKey", "crown,wizard,");
    Prefs::SetText("SuperMarketDressUpSaveData", "1|4|");
    Start();
    // The wardrobe has not been opened in this run, so the save must not overwrite the stored
    // purchases with an empty list.
    day->Save2();
    EXPECT_EQ(Prefs::GetText("dressUpSaveKey"), "crown,wizard,");
    EXPECT_EQ(Prefs::GetText("SuperMarketDressUpSaveData"), "1|4|");
}

TEST_F(ShopDay, StoresTheDayCountOnlyWithTheSettlement) {
    Start();
    day->CountDay();
    // This save leaves the raised day count out, so a day broken off before its settlement is not
    // counted.
    day->Save2();
    EXPECT_EQ(Prefs::GetInt("tianShu"), 0);
    day->Save();
    EXPECT_EQ(Prefs::GetInt("tianShu"), 1);
}

}  // namespace
}  // namespace shop
