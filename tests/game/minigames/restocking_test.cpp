/*
 * Plays the refilling of a fruit shelf: items are dragged to gaps left by sold pieces and cost
 * coins, or a watched video fills the gaps for free. Visit stores the sold pieces as a
 * comma-separated list, sets the day's flag and opens the shelf. The tests then compare three
 * records that must agree however the visit ends: the stored list, the flag and the coins charged.
 * Others follow the guiding hand to the next useful gap or button.
 */
#include "game/minigames/restocking/replenishment_game.h"
#include "game/shelves/shelf_test.h"
#include "interaction/hints/guide.h"
#include "ui/lists/paged_table.h"

namespace shop {
namespace {

class RestockingTest : public ShelfTest {
protected:
    void Visit(std::string_view sold) {
        Prefs::SetText("ShuiGuo", sold);
        day->isBuHuoShuiGuo = true;
        Open("ShuiGuo", GameType::BuHuo);
        game = ReplenishmentGame::Instance();
        // Added to the game of this visit, while the counter itself runs on through repeated
        // visits in one test.
        game->finEvent.Add(Counting(finishes));
    }
    void Drop(int item, std::string_view saveKey) {
        finger.Drag(game->dragItems.at(item)->Object(), Piece(saveKey)->Object());
        Run(0.3);
    }
    void WatchVideo() {
        adPlugin->ReportRewardSuccess();
        finger.Tap(game->guangGaoCommitBtn->Object());
        Run(5);
        adPlugin->ReportRewardFinish();
    }
    static bool HandIsOn(Ref<SceneObject> object) {
        const Ref<SceneObject> hand = Guide::instance()->hand;
        return hand->IsActive() && Near(hand->Position(), object->Position(), 0.1f);
    }
    /// Whether the hand slides from the item towards its gap on the shelf, the next time it shows.
    bool SlidesToItsGap(int item) {
        const Ref<Guide> guide = Guide::instance();
        // Waits at most 300 frames and looks at the first one in which the hand shows, while it is
        // still within 1 unit of the item it starts from.
        for (int frame = 0; frame < 300 && !guide->hand->IsActive(); ++frame) Frame();
        const Ref<DragItem> piece = game->dragItems[item];
        return guide->isLineGuide && !guide->circle->IsActive() &&
               Near(guide->ClickPosition->Position(), piece->Trigger()->guidePos->Position(), 0.1f) &&
               glm::distance(guide->hand->Position(), piece->Object()->Position()) < 1;
    }

    Ref<ReplenishmentGame> game;
    int finishes = 0;
};

TEST_F(RestockingTest, OneDropRefillsAKindAndChargesForEachPiece) {
    Visit("葡萄_1,菠萝_0,菠萝_1,");
    const Ref<SceneObject> pineappleMarker = game->queHuoGuideList[1];
    EXPECT_FALSE(game->queHuoGuideList[0]->IsActive());
    EXPECT_TRUE(pineappleMarker->IsActive());

    // Item 0 is the pineapple, so a grape gap must refuse it without a charge.
    Drop(0, "葡萄_1");
    EXPECT_EQ(day->ReplenishmentGoldCoins, 0);
    Drop(0, "菠萝_1");
    // The drop before has already filled both pineapple gaps at 3 coins each; repeating it must
    // not charge again.
    Drop(0, "菠萝_1");
    EXPECT_EQ(day->ReplenishmentGoldCoins, 2 * 3);
    EXPECT_FALSE(Piece("菠萝_0")->isUsed);
    EXPECT_FALSE(pineappleMarker->IsActive());
    EXPECT_EQ(finishes, 0);

    Drop(1, "葡萄_1");
    EXPECT_EQ(day->ReplenishmentGoldCoins, 2 * 3 + 1);
    EXPECT_EQ(Prefs::GetText("ShuiGuo"), "");
    EXPECT_FALSE(day->isBuHuoShuiGuo);
}

TEST_F(RestockingTest, WhatWasPaidForIsKeptWhenTheChildLeavesHalfWay) {
    Visit("葡萄_1,菠萝_0,");
    Drop(0, "菠萝_0");
    finger.Press(Key::Back);
    Run(0.2);
    EXPECT_TRUE(SceneLoader::IsLoading());
    EXPECT_EQ(Prefs::GetText("ShuiGuo"), "葡萄_1,");
    // A gap is still open, so the visit stays due, while the refilled pineapples are no longer
    // listed as sold.
    EXPECT_TRUE(day->isBuHuoShuiGuo);
}

// Also before the delivery has reached the shelf: the menu's map button drops what was still to come.
TEST_F(RestockingTest, AWatchedVideoIsKeptWhenTheChildLeavesWithoutTheNextButton) {
    for (const bool byMenu : {false, true}) {
        for (const double wait : {0.0, 1.0}) {
            SCOPED_TRACE(Format("by menu {}, after {} s", byMenu, wait));
            Visit("葡萄_1,菠萝_0,");
            const Ref<SceneObject> menu = game->Object()->Root()->Find("Menu");
            // The menu is opened before the video, so that its map button can be tapped the moment
            // the video is over.
            if (byMenu) finger.Tap(menu->Find("OpenBtn"));
            WatchVideo();
            Run(wait);
            if (byMenu) {
                finger.Tap(menu->Find("MapBtn"));
            } else {
                finger.Press(Key::Back);
            }
            Run(0.2);
            EXPECT_TRUE(SceneLoader::IsLoading());
            EXPECT_EQ(Prefs::GetText("ShuiGuo"), "");
            EXPECT_FALSE(day->isBuHuoShuiGuo);
            EXPECT_EQ(day->ReplenishmentGoldCoins, 0);
            // Gives the scene change time to end before the next combination opens the shelf
            // again.
            Run(3);
        }
    }
}

TEST_F(RestockingTest, TheNextButtonLeavesTheGapsAndEndsTheVisitOnce) {
    Visit("葡萄_1,菠萝_0,");
    finger.Tap(game->guangGaoCancelBtn->Object());
    Run(1);
    finger.Tap(game->nextBtn->Object());
    finger.Tap(game->nextBtn->Object());
    EXPECT_EQ(finishes, 1);
    // The same gaps in another order: the list is written anew from the shelf, not handed back as
    // it was read.
    EXPECT_EQ(Prefs::GetText("ShuiGuo"), "菠萝_0,葡萄_1,");
    EXPECT_FALSE(day->isBuHuoShuiGuo);
}

TEST_F(RestockingTest, ALastDropAfterTheNextButtonIsKept) {
    Visit("菠萝_0,");
    finger.Tap(game->guangGaoCancelBtn->Object());
    Run(1);
    // The visit is over for the records here, yet a refill that is still paid for must also reach
    // the stored list.
    finger.Tap(game->nextBtn->Object());
    Drop(0, "菠萝_0");
    EXPECT_EQ(day->ReplenishmentGoldCoins, 3);
    EXPECT_EQ(Prefs::GetText("ShuiGuo"), "");
}

TEST_F(RestockingTest, AWatchedVideoRefillsForFreeHoweverSoonTheChildLeaves) {
    for (const double wait : {0.6, 2.0}) {
        Visit("葡萄_1,菠萝_0,");
        WatchVideo();
        Run(wait);
        // A piece still marked as used is a gap. At 0.6 seconds the delivery has not arrived, at 2
        // it has, and 0.8 merely tells the two waits apart.
        EXPECT_EQ(Piece("葡萄_1")->isUsed, wait < 0.8);
        finger.Tap(game->nextBtn->Object());
        EXPECT_EQ(Prefs::GetText("ShuiGuo"), "");
        EXPECT_EQ(day->ReplenishmentGoldCoins, 0);
    }
}

TEST_F(RestockingTest, TheHandLeadsToAFifthKindOnTheSecondPage) {
    day->LvShuiGuo = 1;
    Visit("香蕉_0,菠萝_0,葡萄_0,苹果_0,榴莲_0,");
    // Five kinds fill two pages, so the fifth item cannot be reached until the table has been
    // turned.
    ASSERT_EQ(game->table->items.size(), 2);
    EXPECT_TRUE(SlidesToItsGap(3));
    // Item names match the kinds in the stored list, so adding "_0" gives the key of the gap to
    // fill.
    for (int item = 0; item < 4; ++item) Drop(item, game->dragItems[item]->Object()->name + "_0");
    // Nothing on the first page is needed any more, so the hand must point to the page button
    // before another item.
    EXPECT_TRUE(HandIsOn(game->table->rightBtn->Object()));
    finger.Tap(game->table->rightBtn->Object());
    EXPECT_TRUE(SlidesToItsGap(4));
    Drop(4, "榴莲_0");
    EXPECT_EQ(finishes, 1);
}

TEST_F(RestockingTest, AFullShelfOffersTheWayOut) {
    // Nothing was sold, so no drop can end the visit; the next button is the way to clear the
    // flag.
    Visit("");
    Run(1);
    EXPECT_TRUE(HandIsOn(game->nextBtn->Object()));
    finger.Tap(game->nextBtn->Object());
    EXPECT_FALSE(day->isBuHuoShuiGuo);
}

}  // namespace
}  // namespace shop
