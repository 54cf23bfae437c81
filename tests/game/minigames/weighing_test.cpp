/*
 * Weighs a customer's fruit and vegetables: goods go on the pan, a key prints a label and the
 * label is dragged onto them. Open puts the basket into the day before it loads the scene and then
 * finds the game, and PutOnPan and Label perform the two steps for each kind. The tests follow the
 * running total, the refusal of a wrong key or turn, and the state left behind when the child goes
 * back to the hall.
 */
#include <set>

#include "content/opening_day.h"
#include "game/minigames/weighing/weighing_station.h"
#include "interaction/drag/one_time_drop.h"
#include "support/game_test.h"

namespace shop {
namespace {

class WeighingTest : public GameTest {
protected:
    void Open(std::vector<ShoppingItemInfo> basket) {
        content::PrepareDayFor("称重", "GouWu");
        day = SupermarketGameManager::Instance();
        // The basket has to be in place before the scene opens, because the scene builds its goods
        // from it.
        day->fruitsShoppingItems = std::move(basket);
        SceneLoader::Open("称重");
        Run(0.5);
        game = Scene::Find<ChengZhongGameManager>();
    }

    // The index counts kinds, not basket entries; at() throws if there is no such kind.
    void PutOnPan(int goods) {
        finger.Drag(game->dragItems.at(goods)->Object(), game->chengZhongChu);
        Run(1);
    }

    /// With a double tap, which must print only one label.
    void Label(Ref<Button> key) {
        finger.Tap(key->Object());
        finger.Tap(key->Object());
        Run(0.7);
        const auto labels = Scene::FindAll<DragItemTrigger1Time>();
        // A failed ASSERT returns from this helper only, so the calling test carries on.
        ASSERT_EQ(labels.size(), 1u);
        finger.Drag(labels.front()->Object(), game->shangPinDragItem->Object());
    }

    Ref<SupermarketGameManager> day;
    Ref<ChengZhongGameManager> game;
};

TEST_F(WeighingTest, WeighsEachKindOnceAndChargesNothing) {
    Open({{"苹果", 2}, {"白菜", 1}, {"苹果", 3}});
    const int gold = day->goldCoin;
    ASSERT_EQ(game->dragItems.size(), 2u);

    PutOnPan(1);
    EXPECT_EQ(game->coinSpendTotal, 0) << "it is not the cabbage's turn";
    PutOnPan(0);
    // The entries of 2 and 3 apples are merged into one lot of five for $15; the cabbage later
    // adds 5, which makes $20.
    EXPECT_EQ(game->coinSpendTotalTxt->text, "$15");
    EXPECT_FALSE(game->vegetablesBtn->Object()->IsActive());
    Label(game->fruitBtn);
    Run(2.5);

    const Ref<SceneObject> apples = game->dragItems[0]->Object();
    const Vec3 inBag = apples->Position();
    finger.Drag(game->dragItems[1]->Object(), game->chengZhongChu, 0.1);
    // Checked straight after the quick drop, while the pan is still moving.
    EXPECT_TRUE(Near(apples->Position(), inBag)) << "the pan's jump must not lift them";
    Run(1);
    EXPECT_EQ(game->coinSpendTotalTxt->text, "$20");
    EXPECT_FALSE(game->fruitBtn->Object()->IsActive());
    Label(game->vegetablesBtn);
    // The basket is still full after the last label and is emptied only later, before the hall is
    // back.
    EXPECT_EQ(day->fruitsShoppingItems.size(), 3u);

    Run(6);
    EXPECT_EQ(Scene::Name(), "Map");
    EXPECT_TRUE(day->fruitsShoppingItems.empty());
    EXPECT_EQ(day->goldCoin, gold);
    EXPECT_EQ(day->EarnGoldCoins, 0);
}

TEST_F(WeighingTest, TheWrongKeyOnlySaysSo) {
    Open({{"苹果", 1}});
    PutOnPan(0);
    // The vegetables key is hidden while apples are on the pan, so its handler is called directly.
    game->VegetablesBtnClick();
    Run(1);
    EXPECT_EQ(TimesPlayed("错误音"), 1);
    EXPECT_EQ(TimesPlayed("打印机"), 0);
    EXPECT_TRUE(game->fruitBtn->Object()->IsActive());
}

TEST_F(WeighingTest, WheneverTheChildLeavesTheHallCarriesOn) {
    using Action = SupermarketGameManager::CustomerActionTypeEnum;
    std::set<Action> outcomes;
    // Leaves at eight moments, from 0 to 2.8 seconds after the label, to fall on both sides of the
    // point where the basket is emptied.
    for (double delay = 0; delay < 3; delay += 0.4) {
        SCOPED_TRACE(delay);
        Restart();
        Open({{"苹果", 1}});
        PutOnPan(0);
        Label(game->fruitBtn);
        Run(delay);
        finger.Press(Key::Back);
        Run(5);
        EXPECT_EQ(Scene::Name(), "Map");
        // The next step must agree with the basket: paying if it has been emptied, weighing again
        // if not.
        EXPECT_EQ(day->customerActionType,
                  day->fruitsShoppingItems.empty() ? Action::FuZhang : Action::ChengZhong);
        outcomes.insert(day->customerActionType);
    }
    // Unless both outcomes occurred, the delays would have tested only one side.
    EXPECT_EQ(outcomes.size(), 2u);
}

}  // namespace
}  // namespace shop
