/*
 * Opens shelves for a shopping customer with a chosen list of sold pieces, drags goods to the rows
 * of the wish list and checks what the day and the saved text record. Visit has to come first,
 * because it saves the sold list, opens the scene through ShelfTest and then looks up the game
 * that Buy uses. The remaining tests cover refused pieces, an empty shelf and the idle hint.
 */
#include <algorithm>

#include "game/minigames/shopping/shopping_game.h"
#include "game/shelves/shelf_test.h"
#include "interaction/hints/guide.h"

namespace shop {
namespace {

class ShoppingTest : public ShelfTest {
protected:
    void Visit(std::string_view key, std::string_view sold) {
        // The sold list must be saved before the scene opens, since the wishes depend on it.
        Prefs::SetText(key, sold);
        Open(key, GameType::GouWu);
        game = Scene::Find<ShoppingGame>();
    }
    void Buy(std::string_view saveKey) {
        // A saveKey names a kind and a place, but rows go by kind: 糖果2_0 and 糖果2_1 both belong to
        // the row 糖果2.
        const Ref<SceneObject> piece = Piece(saveKey)->Object();
        finger.Drag(piece, game->RowOf(piece->name)->Object(), 0.15);
    }

    Ref<ShoppingGame> game;
};

using Wishes = std::map<std::string, int>;

TEST_F(ShoppingTest, TwoRowsFilledWithinASecondEndTheVisitOnce) {
    const std::string sold = "香蕉_0,菠萝_0,菠萝_1,葡萄_1,";
    Visit("ShuiGuo", sold);
    // Of three kinds with two places each, 香蕉_1 and 葡萄_0 are left and 菠萝 is sold out, so one of
    // each remaining kind is wished for.
    ASSERT_EQ(game->ShoppingListDic, (Wishes{{"香蕉", 1}, {"葡萄", 1}}));
    const bool bananaFirst = game->requirementDisplayItems[0]->key == "香蕉";
    Buy("香蕉_1");
    Buy("葡萄_0");
    Run(1.2);

    EXPECT_EQ(day->allShoppingItems.size(), 2);
    EXPECT_EQ(day->fruitsShoppingItems.size(), 2);
    EXPECT_EQ(day->shelfNameList, std::vector<std::string>{"DianZi"});
    EXPECT_TRUE(day->isBuHuoShuiGuo);
    // New entries go before the old ones in the order of the rows, not of the purchases, and the
    // rows may come either way round.
    EXPECT_EQ(Prefs::GetText("ShuiGuo"), (bananaFirst ? "香蕉_1,葡萄_0," : "葡萄_0,香蕉_1,") + sold);
}

TEST_F(ShoppingTest, PiecesOfOneKindShareARowAndARecord) {
    Visit("tangGuo", "糖果1_0,糖果1_1,糖果3_0,糖果3_1,");
    ASSERT_EQ(game->ShoppingListDic, (Wishes{{"糖果2", 2}}));
    Buy("糖果2_0");
    const Ref<SceneObject> count = game->RowOf("糖果2")->numTxt->Object();
    float largest = 0;
    // The jump is over within moments, so the scale is sampled on each frame instead of once at
    // the end.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        largest = std::max(largest, count->LocalScale().x);
    }
    EXPECT_GT(largest, 1.1f) << "the count jumps as it goes down";
    Run(1);
    EXPECT_EQ(game->RowOf("糖果2")->numTxt->text, "x1");
    // One of two is bought; nothing is recorded until the row is complete, and then as a single
    // entry with num 2.
    EXPECT_TRUE(day->allShoppingItems.empty());
    Buy("糖果2_1");
    Run(1.2);

    ASSERT_EQ(day->allShoppingItems.size(), 1);
    EXPECT_EQ(day->allShoppingItems[0].itemName, "糖果2");
    EXPECT_EQ(day->allShoppingItems[0].num, 2);
    EXPECT_TRUE(day->fruitsShoppingItems.empty());
}

TEST_F(ShoppingTest, AWrongPieceIsSentBackEveryTime) {
    // The level must be set before the visit. The search below is dereferenced unchecked, so it
    // needs at least one piece that is not wished for.
    day->LvTangGuo = 2;
    Visit("tangGuo", "");
    const Wishes wishes = game->ShoppingListDic;
    const Ref<SceneObject> wrong = (*std::ranges::find_if(game->shoppingDragItems, [&](const auto& piece) {
                                       return !wishes.contains(piece->Object()->name);
                                   }))->Object();
    const Vec3 home = wrong->Position();
    const Ref<SceneObject> row = game->requirementDisplayItems[0]->Object();
    for (int tries = 1; tries <= 2; ++tries) {
        finger.Drag(wrong, row);
        float widestTurn = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            // Measuring the angle from zero counts a swing to either side.
            widestTurn = std::max(widestTurn, std::abs(AngleBetween(0, row->LocalAngles().z)));
        }
        EXPECT_EQ(TimesPlayed("错误音"), tries);
        EXPECT_GT(widestTurn, 2) << "the row shakes its head";
        EXPECT_TRUE(Near(wrong->Position(), home));
    }
    EXPECT_EQ(game->ShoppingListDic, wishes);
}

TEST_F(ShoppingTest, ABareShelfEndsTheVisitWithNothingBought) {
    // All six pieces are sold, so there is nothing to wish for and the visit ends without a
    // gesture.
    Visit("ShuiGuo", "香蕉_0,香蕉_1,菠萝_0,菠萝_1,葡萄_0,葡萄_1,");
    Run(0.5);
    EXPECT_TRUE(day->allShoppingItems.empty());
    EXPECT_EQ(day->shelfNameList, std::vector<std::string>{"DianZi"});
    EXPECT_TRUE(day->isBuHuoShuiGuo);
}

TEST_F(ShoppingTest, AnIdleChildIsShownTheWayAgainAndAgain) {
    Visit("ShuiGuo", "");
    int hints = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        const bool wasShown = Guide::instance()->hand->IsActive();
        Frame();
        // Adds one only on the frame in which the hand turns from hidden to shown, so a hand that
        // stays up counts once.
        hints += !wasShown && Guide::instance()->hand->IsActive();
    }
    EXPECT_GE(hints, 2);
}

}  // namespace
}  // namespace shop
