/*
 * Plays the checkout from the goods on the belt to the customer walking out, and tests the
 * splitting of a sum into notes by itself. The helpers follow the order the game demands: scan the
 * goods, open the till, sort the notes, hand over the bag. PayInFull chains them, and other tests
 * stop partway to look at a single step. Takings, customer count and the customer's next action
 * are kept on the day manager, so they can still be checked after the scene has returned to the
 * map.
 */
#include "content/opening_day.h"
#include "game/day/supermarket_game_manager.h"
#include "game/minigames/cashier/checkout.h"
#include "support/game_test.h"

namespace shop {
namespace {

using Action = SupermarketGameManager::CustomerActionTypeEnum;

class CheckoutTest : public GameTest {
protected:
    // Day and Game are looked up at each call, because the tests reopen scenes and restart, which
    // would leave a stored reference behind.
    static Ref<SupermarketGameManager> Day() { return SupermarketGameManager::Instance(); }
    static Ref<ShouYinTaiGameManager> Game() { return Scene::Find<ShouYinTaiGameManager>(); }

    void OpenWith(std::vector<ShoppingItemInfo> basket) {
        // The basket is set after the day is prepared and before the scene opens, since the belt
        // is filled from it.
        content::PrepareDayFor("收银台", "GouWu");
        Day()->allShoppingItems = std::move(basket);
        OpenScene("收银台", "GouWu");
        Run(0.1);
    }

    // Drops the item on the first of its targets.
    void Carry(Ref<DragItem> item) { finger.Drag(item->Object(), item->targetTrans().at(0)); }

    void ScanAll() {
        for (const Ref<DragItem>& goods : Game()->dragItems) {
            Carry(goods);
            Run(1.3);
        }
        Run(1.1);
    }

    void OpenTill() {
        finger.Tap(Game()->part2StartBtn->Object());
        Run(1.1);
    }

    /// From the bottom of the pile to its top.
    static Refs<DragItem> Pile() {
        return Game()->lingQianGuiLeiGame->dragPack->GetAllInChildren<DragItem>();
    }

    void SortUntilLeft(std::size_t notes) {
        // The pile is read again on each pass, and the top note is carried to its own slot.
        while (Pile().size() > notes) {
            const std::size_t before = Pile().size();
            Carry(Pile().back());
            // A note that does not leave the pile would make this loop endless. The assertion
            // returns from this helper only, so the calling test goes on after the failure.
            ASSERT_LT(Pile().size(), before);
        }
    }

    void HandOverBag() {
        Run(1.2);
        Carry(Game()->gouWuDai->Object()->Get<DragItem>());
    }

    void PayInFull() {
        ScanAll();
        OpenTill();
        SortUntilLeft(0);
        HandOverBag();
        Run(4.5);
    }
};

TEST(NotesTest, BiggerNotesAreBrokenWhereASmallerValueWouldBeMissing) {
    // Notes are listed as twenties, tens, fives and ones. For 12, a ten and two ones would lack a
    // five, so the ten becomes two fives: {0, 0, 2, 2}. For 40, two twenties would lack the rest,
    // so it becomes 20 + 10 + 5 + 5 ones.
    const std::pair<int, Notes> cases[] = {{3, {0, 0, 0, 3}},  {5, {0, 0, 0, 5}},  {7, {0, 0, 1, 2}},
                                           {12, {0, 0, 2, 2}}, {35, {1, 1, 0, 5}}, {40, {1, 1, 1, 5}},
                                           {47, {1, 2, 1, 2}}, {58, {2, 1, 1, 3}}};
    for (const auto& [amount, notes] : cases) EXPECT_EQ(Notes::For(amount), notes) << amount;
    // Whatever way a sum is broken up, the notes must add up to it again, including the empty case
    // of 0.
    for (int amount = 0; amount <= 250; ++amount) {
        const auto [twenties, tens, fives, ones] = Notes::For(amount);
        EXPECT_EQ(20 * twenties + 10 * tens + 5 * fives + ones, amount);
    }
}

TEST_F(CheckoutTest, EveryKindOfGoodsCanLieOnTheBelt) {
    std::vector<ShoppingItemInfo> basket;
    for (const std::string_view name : ShoppingItemInfo::AllNames()) basket.push_back({std::string(name), 1});
    OpenWith(basket);
    ASSERT_EQ(Game()->dragItems.size(), 92u);
    int fruit = 0;
    for (const Ref<DragItem>& item : Game()->dragItems) {
        const Ref<CommodityItemCtrl> goods = item->Object()->Get<CommodityItemCtrl>();
        // Goods need a child of their own name under both parents, one for each way they are
        // displayed.
        EXPECT_TRUE(goods->uiParent->Find(goods->itemName) && goods->dragParent->Find(goods->itemName));
        fruit += goods->commodityType == CommodityType::fruit;
    }
    EXPECT_EQ(fruit, 9);
}

TEST_F(CheckoutTest, UpToTheFullestBasketTheGoodsLieApartOnTheBeltEachBigEnoughToTake) {
    constexpr float kSmallestGoods = 0.8f;
    for (const glm::ivec2& pixels : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{1680, 720}}) {
        // The screen is resized before the checkout opens, so that the belt is laid out for that
        // size.
        Screen::Resize(pixels);
        for (const std::size_t kinds : {1, 4, 5, 8, 12}) {
            SCOPED_TRACE(Format("{} kinds at {}x{}", kinds, pixels.x, pixels.y));
            std::vector<ShoppingItemInfo> basket;
            for (const std::string_view name : ShoppingItemInfo::AllNames().first(kinds))
                basket.push_back({std::string(name), 1});
            OpenWith(basket);
            // The belt's moving top, within its rim.
            Rect track = Game()->dragItemParent->Parent()->WorldRect();
            // Insets the belt's rectangle by its rim, which is wider at the bottom (0.54) than at
            // the top (0.18).
            track.min += Vec2{0.22f, 0.54f};
            track.max -= Vec2{0.22f, 0.18f};

            const Refs<DragItem> goods = Game()->dragItems;
            ASSERT_EQ(goods.size(), kinds);
            for (std::size_t one = 0; one < kinds; ++one) {
                const Ref<SceneObject> object = goods[one]->Object();
                const Rect rect = object->WorldRect();
                EXPECT_GE(glm::min(rect.Size().x, rect.Size().y), kSmallestGoods) << one;
                EXPECT_TRUE(track.Contains(rect.min) && track.Contains(rect.max)) << one;
                // A press on the goods must reach them and not something lying over them.
                EXPECT_EQ(Pointer::PressTargetAt(Spot(object).Pixel()), object) << one;
                for (std::size_t other = one + 1; other < kinds; ++other) {
                    const Rect apart = goods[other]->Object()->WorldRect();
                    // Negative or zero on either axis means the two are apart. Spans 0 to 1 and
                    // 1.2 to 2.2 give 1 - 1.2 = -0.2.
                    const Vec2 overlap = glm::min(rect.max, apart.max) - glm::max(rect.min, apart.min);
                    EXPECT_TRUE(overlap.x <= 0 || overlap.y <= 0) << one << " and " << other;
                }
            }
        }
    }
}

TEST_F(CheckoutTest, KindsAreMergedAndScannedInTurn) {
    // Three entries of two kinds make two goods. Three bananas cost $9, and the watermelon adds $8
    // to make $17.
    OpenWith({{"香蕉", 2}, {"香蕉", 1}, {"西瓜", 1}});
    const Refs<DragItem> goods = Game()->dragItems;
    ASSERT_EQ(goods.size(), 2u);
    // With two kinds, the second stands at place 2 and not at place 1.
    EXPECT_TRUE(Near(goods[1]->Object()->Position(), Game()->dragItemPosArray[2]->Position()));

    // The second goods are brought to the scanner before the first, and must not be scanned.
    finger.Drag(goods[1]->Object(), Game()->saoMiaoChu);
    Run(1.5);
    EXPECT_EQ(TimesPlayed("扫描"), 0);

    Carry(goods[0]);
    Run(1.3);
    EXPECT_EQ(Game()->coinSpendTotalTxt->text, "$9");
    Carry(goods[1]);
    Run(2);
    EXPECT_EQ(Game()->coinSpendTotalTxt->text, "$17");
    EXPECT_FALSE(goods[0]->Object()->IsActive() || goods[1]->Object()->IsActive());
}

TEST_F(CheckoutTest, TheLastNoteInItsOwnSlotCreditsTheTakings) {
    OpenWith({{"香蕉", 4}});
    ScanAll();
    OpenTill();
    // Four bananas cost $12, which is paid as two fives and two ones.
    ASSERT_EQ(Pile().size(), 4u);
    SortUntilLeft(1);

    // The last note is dropped on the slot for twenties, where it does not belong. It returns to
    // the pile and nothing is credited until it lies in its own slot.
    finger.Down(Pile().back()->Object());
    finger.JumpTo(Game()->lingQianGuiLeiGame->targetPack->Find("Note20"));
    finger.Up();
    Run(1);
    ASSERT_EQ(Pile().size(), 1u);
    EXPECT_EQ(Day()->EarnGoldCoins, 0);

    SortUntilLeft(0);
    Run(0.3);
    EXPECT_EQ(Day()->EarnGoldCoins, 12);
}

TEST_F(CheckoutTest, ACheckoutOfNothingCompletes) {
    OpenWith({});
    // With no goods and no notes the scanning and sorting loops make no pass, yet the bag must
    // still be handed over for the customer to leave.
    PayInFull();
    EXPECT_EQ(Scene::Name(), "Map");
    EXPECT_NE(Day()->customerActionType, Action::FuZhang);
    EXPECT_EQ(Day()->EarnGoldCoins, 0);
}

TEST_F(CheckoutTest, ACustomerPaysExactlyOnceWheneverTheChildLeaves) {
    // Listed in the order they happen. The comparisons below use >=, so a later moment also goes
    // through the steps of the earlier ones.
    enum class Moment { Scanned, LastNoteWaits, LastNoteLands, BagWaits, BagFlies, WalkingOut };
    using enum Moment;
    for (const bool byMenu : {false, true}) {
        for (const Moment moment : {Scanned, LastNoteWaits, LastNoteLands, BagWaits, BagFlies, WalkingOut}) {
            SCOPED_TRACE(Format("moment {}, by menu {}", static_cast<int>(moment), byMenu));
            Restart();
            // Two bananas cost $6, one five and one single. The five lies at the bottom of the
            // pile, which is why it is the last note and goes to Note5.
            OpenWith({{"香蕉", 2}});
            const int customers = Day()->customersNum;
            const Ref<SceneObject> menu = Game()->Object()->Root()->Find("Menu");
            // Opened before the checkout starts, so that the map button can be tapped at once when
            // the chosen moment comes.
            finger.Tap(menu->Find("OpenBtn"));
            ScanAll();
            if (moment >= LastNoteWaits) {
                OpenTill();
                SortUntilLeft(1);
            }
            if (moment >= LastNoteLands) {
                finger.Down(Pile().back()->Object());
                finger.JumpTo(Game()->lingQianGuiLeiGame->targetPack->Find("Note5"));
                finger.Up();
            }
            if (moment >= BagWaits) Run(0.5);
            if (moment >= BagFlies) HandOverBag();
            if (moment >= WalkingOut) Run(1.9);

            if (byMenu) {
                finger.Tap(menu->Find("MapBtn"));
            } else {
                finger.Press(Key::Back);
            }
            Run(5);
            ASSERT_EQ(Scene::Name(), "Map");

            // A customer still due to pay had not been credited when the child left, so the
            // checkout is played again from the start. Otherwise the payment already stands and
            // must not be repeated.
            if (Day()->customerActionType == Action::FuZhang) {
                Day()->QingJieGameStart(MyConst::shouYinTaiKey, GameType::GouWu);
                Run(2);
                PayInFull();
                Run(3);
            }
            // Whichever way it went, the takings are 6 and not 0 or 12, and exactly one customer
            // has gone.
            EXPECT_EQ(Day()->EarnGoldCoins, 6);
            EXPECT_EQ(Day()->customersNum, customers - 1);
            EXPECT_EQ(Day()->customerActionType, Action::BuHuo);
        }
    }
}

}  // namespace
}  // namespace shop
