/*
 * Checks reveals that play once on an item and sequences that show the children of a row one after
 * another. Every test starts from a row with the children a, b and c. Shown turns the state of the
 * row into a string, so a sequence can be compared as text, while the reveals are started by
 * messages sent to the row.
 */
#include <algorithm>

#include "support/game_test.h"
#include "ui/animation/item_reveals.h"
#include "ui/animation/item_sequences.h"
#include "ui/animation/looping_anims.h"

namespace shop {
namespace {

class ItemDisplayTest : public GameTest {
protected:
    ItemDisplayTest() {
        Build([&] {
            row = canvas.Child("Row");
            for (const char* name : {"a", "b", "c"}) row.Child(name);
        });
    }

    std::string Shown() const {
        std::string names;
        for (const auto& item : row->Children()) {
            // A half-faded item counts as shown only above 0.5. Each child must have an AlphaGroup
            // by now, which the fixture itself does not add.
            if (item->Get<AlphaGroup>()->alpha > 0.5f) names += item->name;
        }
        return names;
    }

    Node row;
};

TEST_F(ItemDisplayTest, ARevealGrowsInFrontAndThenSettlesBack) {
    const auto reveal = row.Add<ItemDisplayAnimWithGuide>();
    reveal->topLayerWhenAnim = reveal->IsRotate = true;
    EXPECT_FALSE(row.Get<AlphaGroup>()->blocksTouches);
    row->Send({"AnimPlay"});
    Run(0.5);
    EXPECT_NEAR(row->LocalScale().x, 1.1f, 0.001f);
    EXPECT_NEAR(row->Angles().z, 180, 0.1f);
    // The row has a canvas of its own only while it is in front; it is removed at the end.
    EXPECT_EQ(row.Get<Canvas>()->sortingOrder, 88);
    Run(0.6);
    EXPECT_EQ(row->LocalScale().x, 1);
    EXPECT_FALSE(row.Get<Canvas>());
    EXPECT_TRUE(row.Get<AlphaGroup>()->blocksTouches);
    EXPECT_EQ(TimesPlayed("huanyifu"), 1);
    EXPECT_EQ(TimesPlayed("小成功"), 1);
}

TEST_F(ItemDisplayTest, AMessageReachesTheFinishOfTheRevealThatHasItsOwn) {
    int finished = 0;
    row.Add<ItemDisplayAnim3>()->finEvent.Add(Counting(finished));
    // The reveal was never played, so the one count comes from the message alone.
    row->Send({"Finish"});
    EXPECT_EQ(finished, 1);
}

TEST_F(ItemDisplayTest, APrizeLeapsAndWhirlsForTwoSeconds) {
    // The spin is kept from starting by itself, so that Show is what sets it going.
    row.Add<UIRotate>()->AutoStart = false;
    const Ref<SceneObject> prize = row.Add<ItemShowAnim>()->image = row->Child(0);
    row->Send({"Show"});
    Run(0.5);
    EXPECT_NEAR(prize->LocalPosition().y, 150, 0.5f);
    EXPECT_TRUE(Tween::IsAnyRunning(row));
    Run(1.6);
    EXPECT_EQ(prize->LocalPosition().y, 0);
    EXPECT_FALSE(Tween::IsAnyRunning(row));
    EXPECT_EQ(TimesPlayed("小升级"), 1);
}

TEST_F(ItemDisplayTest, ASequenceStepsToItsEndAndBack) {
    struct Case {
        bool keepLast;
        std::string steps;
        std::string trace;  ///< What shows after each step, with "." where it finished.
    };
    // With the last item kept, the fourth step leaves c up and finishes again; without it, that
    // step empties the row and only then finishes. In the third case two steps back from c show b
    // and then a, where it finishes a second time.
    for (const Case& each :
         {Case{true, ">>>>", "abc.c."}, Case{false, ">>>>", "abc."}, Case{true, ">>><<", "abc.ba."}}) {
        std::string trace;
        int finished = 0;
        ItemDisplayInOrder order;
        order.displayTranParent = row;
        order.displayLastItem = each.keepLast;
        order.finishEvent.Add(Counting(finished));
        order.Init();
        for (const char step : each.steps) {
            const bool more = step == '>' ? order.ShowNext() : order.ShowFinal();
            // Long enough for a fade to end, so that one item at most is above half.
            Run(0.6);
            trace += Shown() + (more ? "" : ".");
        }
        EXPECT_EQ(trace, each.trace);
        // Each step that returned false must have raised the event once.
        EXPECT_EQ(finished, std::ranges::count(trace, '.'));
    }
}

TEST_F(ItemDisplayTest, AnAutomaticSequenceStopsOnItsLastItemOrWithItsHolder) {
    auto order = std::make_unique<ItemDisplayInOrderAuto>();
    order->displayTranParent = row;
    order->displayAnimType = DisplayAnimType::FadeFast;
    order->duration = 3;
    order->Init();
    EXPECT_EQ(Shown(), "a");
    order->Play();
    // Play moves on to b at once, without waiting for the duration of 3 seconds.
    Run(0.9);
    EXPECT_EQ(Shown(), "b");
    Run(3);
    EXPECT_EQ(Shown(), "c");

    order->Init();
    order->Play();
    // The holder is destroyed while it waits. The 3 seconds that would have brought c then leave b
    // in place.
    order.reset();
    Run(3);
    EXPECT_EQ(Shown(), "b");
}

TEST_F(ItemDisplayTest, ACyclerGoesRoundFromItsSecondPicture) {
    row.Add<LoopDisplayItem>()->time = 1;
    // Half a second of offset puts each check in the middle of a picture's one second, away from
    // the change.
    Run(0.5);
    for (const char* name : {"b", "c", "a", "b"}) {
        EXPECT_EQ(Shown(), name);
        Run(1);
    }
}

}  // namespace
}  // namespace shop
