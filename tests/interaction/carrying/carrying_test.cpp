/*
 * Drives a hand that picks goods up by touching them and delivers them by touching a container, in
 * two variants. HandStepTest moves real objects: a step on the hand takes them and a task decides
 * when the round is over, which shows in the start button's isFinish. CountedCarryTest moves
 * numbers between inventories instead. In both, the finger stays down between visits and lifting
 * it ends the carry, so the order of Grab or Down, Visit and Up is what the cases vary.
 * InventoryTest checks the container's displays and entry animation alone.
 */
#include "content/kit/feedback.h"
#include "interaction/carrying/counted_carry.h"
#include "interaction/carrying/finish_checks.h"
#include "interaction/carrying/hand_steps.h"
#include "interaction/steps/simple_steps.h"
#include "support/game_test.h"

namespace shop {
namespace {

// Shared scene for steps that work on real goods. Finger moves go through Grab and Visit; a lifted
// finger finishes the hand, so another round needs a new Grab.
class HandStepTest : public GameTest {
protected:
    /// Two goods, a hand with a `Step`, and a start button that waits for the `Task`.
    template <class Task, class Step>
    std::pair<Ref<Task>, Ref<Step>> AddTask() {
        content::AddFeedback(canvas);
        shelf = canvas.Child("Goods");
        first = shelf.Child("First").At(-300, 100);
        second = shelf.Child("Second").At(-300, -100);
        hand = canvas.Child("Rest").At(0, -250).Child("Hand").Add<UIInteractiveManager>();
        // Keeps the hand idle until Grab plays it, so that a case decides when the step begins.
        hand->AutoPlayFirst = false;
        const Ref<Step> step = Node(hand->Object()).Child("Step").Add<Step>();
        step->followStartType = FollowStartType::ClickStart;
        step->Hand = hand->Object();
        step->myTriggerCheck.targetTriggers = {first, second};
        button = canvas.Child("Button").Add<UIInteractiveManager>();
        // A step that waits keeps the button unfinished until the task completes it, which lets
        // the cases read button->isFinish as the task's result.
        Node(button->Object()).Child("Wait").Add<UIInteractiveTriggerItem>();

        const Ref<Task> task = canvas.Child("Task").Add<Task>();
        task->StartBtn = button->Object();
        task->Hand = hand->Object();
        task->GoodsParent = shelf;
        task->GoodsArray = {first, second};
        return {task, step};
    }

    void BuildCarrying() {
        Build([&] {
            const auto [task, step] = AddTask<ItemDrag2Inventory, ItemCarry>();
            basket = canvas.Child("Basket").At(300, 0);
            const auto entrance = basket.Add<ItemEntersInventory>();
            // Mouth and inside are one node, so goods enter at a single spot.
            entrance->Entranc = entrance->Inner = basket.Child("Inner");
            task->Inventory = step->InventoryGO = basket;
            step->myTriggerCheck2.targetTriggers = {basket};
            task->finEvent.Bind(Counting(finishes));
        });
    }

    // The press comes first, so the step starts with the finger already on the hand.
    void Grab() {
        finger.Down(hand->Object());
        hand->Play();
    }

    // The default wait leaves time for goods to be taken or to finish entering. Shorter waits
    // catch them in between.
    void Visit(Node place, double seconds = 0.8) {
        finger.JumpTo(place);
        Run(seconds);
    }

    Node shelf, first, second, basket;
    Ref<UIInteractiveManager> hand, button;
    int finishes = 0;
};

TEST_F(HandStepTest, CarryingEverythingIntoTheContainerFinishesOnce) {
    BuildCarrying();
    Grab();
    Visit(first);
    Visit(second);
    EXPECT_EQ(shelf->ChildCount(), 1) << "a full hand takes nothing more";
    Visit(basket);
    // The reference turns false because the delivered object is destroyed, not just hidden.
    EXPECT_FALSE(first);
    EXPECT_EQ(finishes, 0);

    Visit(second);
    Visit(basket, 2);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(button->isFinish && hand->isFinish);
    // Two goods were delivered, yet the sound belongs to the finish and is heard once.
    EXPECT_EQ(TimesPlayed("hecai"), 1);
}

TEST_F(HandStepTest, GoodsLetGoReturnToTheirPlaceEvenWhenCaughtOnTheWay) {
    BuildCarrying();
    Grab();
    Visit(first, 0.2);
    Visit(second, 0.1);
    finger.Up();
    EXPECT_TRUE(hand->isFinish);
    // The parent node Rest marks the resting place, so local zero means that the hand is back,
    // without any time having passed.
    EXPECT_TRUE(Near(hand->Object()->LocalPosition(), Vec3{0}));

    Grab();
    // First is now partway home. Being caught here must not make this its new home, which the last
    // check compares with the place on the shelf.
    Run(0.1);
    Visit(first, 0.2);
    ASSERT_EQ(first->Parent(), hand->Object());
    finger.Up();
    Run(1);
    EXPECT_EQ(first->Parent(), shelf);
    EXPECT_TRUE(Near(first->LocalPosition(), Vec3{-300, 100, 0}));
}

TEST_F(HandStepTest, AQuickNewRoundIsNotDisturbedByTheLast) {
    BuildCarrying();
    Grab();
    Visit(first);
    // After 0.05 seconds the first item is still entering when the finger lifts and a new round
    // begins. Its late arrival must neither upset the second carry nor cause another finish.
    Visit(basket, 0.05);
    finger.Up();
    Grab();
    Visit(second, 1);
    Visit(basket, 2);
    EXPECT_EQ(finishes, 1);
}

TEST_F(HandStepTest, WithoutAContainerGoodsVanish) {
    Ref<ItemDrag2Nothing> task;
    Build([&] { task = AddTask<ItemDrag2Nothing, ItemCarry>().first; });
    Grab();
    for (const Node& goods : {first, second}) {
        // The task is asked before each item goes, with two and then one left, and must refuse
        // both times.
        task->FinishCheck();
        EXPECT_FALSE(button->isFinish);
        Visit(goods);
        EXPECT_FALSE(goods);
    }
    task->FinishCheck();
    EXPECT_TRUE(button->isFinish);
}

TEST_F(HandStepTest, EachOfTheGoodsCountsOnceWhenTouched) {
    std::vector<float> shares;
    Build([&] {
        const auto [task, step] = AddTask<ItemDrag2Trigger, ItemTrigger>();
        step->finishCheckMsg = MyMessage(task->Object(), "FinishCheck");
        task->CompletionChangeEvent.Bind(
            Handler<float>::Unowned([&](float share) { shares.push_back(share); }));
    });
    Grab();
    // The shelf is no target and merely separates the two touches of first, the second of which
    // must add no share.
    for (const Node& place : {first, shelf, first}) Visit(place);
    EXPECT_FALSE(button->isFinish);
    Visit(second);
    // One of two goods gives 0.5 and both give 1.
    EXPECT_EQ(shares, (std::vector{0.5f, 1.0f}));
    EXPECT_TRUE(button->isFinish && hand->isFinish);
}

using InventoryTest = GameTest;

TEST_F(InventoryTest, DisplaysFillOneAfterAnother) {
    Ref<ItemInventory> jar;
    Build([&] {
        jar = canvas.Add<ItemInventory>();
        jar->itemCount = 5;
        jar->displayArray = {canvas.Child("A"), canvas.Child("B"), canvas.Child("C")};
    });
    std::vector<float> alphas;
    for (const auto& display : jar->displayArray) alphas.push_back(display->Get<AlphaGroup>()->alpha);
    // Five items are worth one and a half displays here: the first is full, the second half shown
    // and the third empty.
    EXPECT_EQ(alphas, (std::vector{1.0f, 0.5f, 0.0f}));
}

TEST_F(InventoryTest, AnItemStillEnteringMakesWayForTheNext) {
    const auto entrance = canvas.Child("Bin").Add<ItemEntersInventory>();
    entrance->Entranc = entrance->Inner = entrance->Object();
    int entered = 0;
    entrance->finishEvent.Bind(Counting(entered));
    const Node first = canvas.Child("First");
    const Node second = canvas.Child("Second");
    entrance->Enter(first);
    Run(0.05);
    entrance->Enter(second);
    // The second entry ends the first on the spot, with no time passing. The item cut short still
    // counts, hence two events below.
    EXPECT_FALSE(first);
    Run(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(entered, 2);
}

TEST_F(InventoryTest, AnItemTumblesByHalfTurnsHoweverItWasTilted) {
    const auto entrance = canvas.Child("Bin").Add<ItemEntersInventory>();
    entrance->Entranc = entrance->Inner = entrance->Object();
    const Node item = canvas.Child("Item").Turned(170);
    entrance->Enter(item);
    Run(0.1);
    // Half a turn from 170 is 350. Turning to a fixed 180 would move the item by just 10 degrees
    // and fail this check. The wide margin allows for a tumble still under way.
    EXPECT_NEAR(AngleBetween(350, item->Angles().z), 0, 60);
}

// Shared scene for carrying by count: a source with two items and two targets with room for one
// each, so the stock exactly fills them. The finger is already on the hand when a case starts.
class CountedCarryTest : public GameTest {
protected:
    void SetUp() override {
        Build([&] {
            content::AddHints(canvas);
            source = canvas.Child("Source").At(-300, 0);
            left = canvas.Child("Left").At(300, 150);
            right = canvas.Child("Right").At(300, -150);
            hand = canvas.Child("Rest").At(0, -250).Child("Hand").Touchable();
            const auto task = canvas.Add<ItemDrag2InventoryType2>();
            task->StartInvs = {source};
            task->EndInvs = {left, right};
            task->Hand = hand;
            task->finEvent.Bind(Counting(finishes));
            // Has to follow the assignments above and precede the counts below: the inventories
            // fetched there are not added by hand.
            task->EditorInit();
            source.Get<ItemInventory>()->itemCount = 2;
            for (const Node& target : {left, right}) target.Get<ItemInventory>()->itemCountMax = 1;
        });
        finger.Down(hand);
    }

    void Visit(std::initializer_list<Node> places) {
        for (const Node& place : places) {
            finger.JumpTo(place);
            Run(0.3);
        }
    }

    // Lists source, left and right in that order. An item in the hand is in none of them, so the
    // sum can be below two during a carry.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const Node& box : {source, left, right}) counts.push_back(box.Get<ItemInventory>()->itemCount);
        return counts;
    }

    Node source, left, right, hand;
    int finishes = 0;
};

TEST_F(CountedCarryTest, FullTargetsAndEmptySourcesAreIgnored) {
    Visit({source, left, source, left});
    // The second item was taken from the source, but left is full, so it stays in the hand and the
    // total reads one.
    EXPECT_EQ(Counts(), (std::vector{0, 1, 0}));
    EXPECT_EQ(finishes, 0);
    Visit({right, source});
    EXPECT_EQ(Counts(), (std::vector{0, 1, 1}));
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountedCarryTest, BothKindsOfHandShowWhetherTheyAreFull) {
    const auto fading = hand.Get<ItemCarryHand>();
    const auto swapping = hand.Add<ItemCarryHand2>();
    fading->DisplayGoods = hand.Child("Apple").Faded(0);
    swapping->touchDisplay = hand.Child("Closed");
    swapping->cancelDisplay = hand.Child("Open");
    const auto alphas = [&] {
        std::vector<float> shown;
        for (const auto& picture : {fading->DisplayGoods, swapping->touchDisplay, swapping->cancelDisplay})
            shown.push_back(picture->Get<AlphaGroup>()->alpha);
        return shown;
    };
    // Each place is visited twice, so a repeated touch must leave the pictures as they are rather
    // than switch them back.
    Visit({source, source});
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 0}));
    Visit({left, left});
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 1}));
}

TEST_F(CountedCarryTest, NoItemIsLostOrMadeByLettingGo) {
    finger.JumpTo(source);
    // Let go straight after reaching the source. Were an item still in the hand, the coming visit
    // to left would deliver it.
    finger.Up();
    finger.Down(hand);
    Visit({left, source});
    finger.Up();
    Run(1);
    EXPECT_EQ(Counts(), (std::vector{2, 0, 0}));

    hand.Get<ItemCarry2>()->followStartType = FollowStartType::AutoStart;
    finger.Down(hand);
    Visit({source});
    finger.Up();
    // The press lands on a target rather than on the hand, so an item kept from the last carry
    // would show up in left.
    finger.Down(left);
    Run(0.3);
    EXPECT_EQ(Counts(), (std::vector{2, 0, 0}));
}

}  // namespace
}  // namespace shop
