/*
 * Rubs tools over dirt with a scripted finger and follows a value from 0 to 1 that drives the
 * rest: the dirt fades as it grows, the progress bar shows it, and when it is full the task ends
 * and raises finEvent once. The fixture builds a mopping task with a progress bar and feedback
 * around it. Play has to come before rubbing counts. Further tests cover a single item that fades,
 * a randomly placed spot and a button that is held.
 */
#include "content/kit/controls.h"
#include "content/kit/feedback.h"
#include "content/kit/rub_task.h"
#include "interaction/hints/guide.h"
#include "interaction/rubbing/touch_btn.h"
#include "interaction/steps/ui_interactive_manager.h"
#include "support/game_test.h"

namespace shop {
namespace {

class RubbingTest : public GameTest {
protected:
    // The task is described first, so the progress bar and the feedback become later children of
    // the canvas than the task's parts.
    void BuildRoom(const std::function<void()>& describe) {
        Build([&] {
            describe();
            content::AddProgressBar(canvas);
            content::AddFeedback(canvas);
        });
    }
    void BuildMopping(bool keepDirtInSight = false) {
        BuildRoom([&] {
            task = content::AddRubTask(canvas, "Mop",
                                       {.tool = content::rub_tool::kMop,
                                        .toolAt = {450, -200},
                                        .areaAt = {-100, -100},
                                        .dirt = {"props/puddle", "props/stain_1"}});
            task.control->finEvent.Bind(Counting(finishes));
            if (keepDirtInSight) content::KeepDirtInSight(task);
        });
    }
    void StartMopping() {
        BuildMopping();
        task.control->Play();
        Run(1);
    }
    // Leaves the finger down on purpose, so a test can go on circling or replace the scene in the
    // middle of a rub. The caller has to lift it before the next press.
    void Rub(double seconds) {
        finger.Down(task.tool);
        finger.Circle(task.dirt, 60, seconds);
    }
    static bool HandShows() { return Guide::Instance()->hand->IsActive(); }

    content::RubTask task;
    int finishes = 0;
};

TEST_F(RubbingTest, TheToolDoesNothingBeforeItsTurn) {
    BuildMopping();
    Rub(2);
    finger.Up();
    // Five seconds is longer than a dropped tool waits for its hint in a running task, so a hand
    // that stays away here is due to the task not having been played.
    Run(5);
    EXPECT_EQ(task.control->floatValue, 0);
    EXPECT_FALSE(HandShows());
    EXPECT_EQ(TimesPlayed("错误音"), 0);
}

TEST_F(RubbingTest, AChildWhoRubsOnAndOnFinishesOnce) {
    StartMopping();
    Rub(2.5);
    EXPECT_TRUE(task.control->isPlaying);
    EXPECT_GT(TimesPlayed("splash"), 3);
    // Eight more seconds is far more than the task needs, and the rub after it comes when the task
    // is over. Neither may finish it a second time.
    finger.Circle(task.dirt, 60, 8);
    finger.Up();
    Rub(2);
    finger.Up();
    Run(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TimesPlayed("小成功"), 1);
    EXPECT_FALSE(task.dirt->IsActive());
    EXPECT_NEAR(task.clean.Get<AlphaGroup>()->alpha, 1, 0.001);
    EXPECT_FALSE(ProgressBar::Instance()->isShowing);
    EXPECT_FALSE(HandShows());
}

TEST_F(RubbingTest, TheDirtFadesWithTheWorkWhileAPalerCopyKeepsWhatIsLeftInSightUntilTheLastRub) {
    BuildMopping(true);
    const Node left = Node(task.root->Find("DirtLeft"));
    ASSERT_EQ(left->ChildCount(), 2);
    EXPECT_EQ(left->Find("Stain")->Get<Image>()->picture, Picture::Named("props/puddle"));
    EXPECT_TRUE(Near(left->Find("Stain")->Position(), task.dirt->Find("Stain")->Position()));
    // A lower sibling index puts the paler copy before the dirt among the children of their
    // parent.
    EXPECT_LT(left->SiblingIndex(), task.dirt->SiblingIndex());
    task.control->Play();
    Run(1);
    finger.Down(task.tool);
    // Stops well short of 1, because the dirt is switched off at the end. The pause after each
    // short rub lets the fade catch up with the value: at 0.3 the dirt is at alpha 0.7, while the
    // copy stays at 0.5.
    while (task.control->floatValue < 0.85f) {
        finger.Circle(task.dirt, 60, 0.1);
        Run(0.1);
        EXPECT_NEAR(task.dirt.Get<AlphaGroup>()->alpha, 1 - task.control->floatValue, 0.001);
        EXPECT_TRUE(left->IsActive());
        EXPECT_EQ(left.Get<AlphaGroup>()->alpha, 0.5f);
    }
    finger.Circle(task.dirt, 60, 0.5);
    EXPECT_TRUE(task.control->floatValue >= 1);
    EXPECT_FALSE(task.dirt->IsActive());
    EXPECT_FALSE(left->IsActive());
}

TEST_F(RubbingTest, EachTaskShowsTheBarFromZeroAndPutsItAwayFullBeforeTheNext) {
    content::RubTask vacuum;
    BuildRoom([&] {
        task = content::AddRubTask(canvas, "Mop", {.tool = content::rub_tool::kMop, .toolAt = {450, -200}});
        vacuum = content::AddRubTask(canvas, "Vacuum",
                                     {.tool = content::rub_tool::kVacuum, .toolAt = {450, -200}});
        // The mop's end starts the vacuum, so the loop below plays through both tasks without a
        // second call to Play. The vacuum alone is counted, which makes one finish in total.
        task.control->finEvent.Bind({vacuum.control, &DragWithFloatValue2::Play});
        vacuum.control->finEvent.Bind(Counting(finishes));
    });
    task.control->Play();
    Run(1);

    const Ref<ProgressBar> bar = ProgressBar::Instance();
    for (const content::RubTask& turn : {task, vacuum}) {
        EXPECT_FALSE(bar->isShowing);
        // Each call adds 0.1, so nine calls stop at 0.9 with the task still playing. A quarter of
        // a second is enough for the slider to reach the new value.
        for (int rub = 1; rub < 10; ++rub) {
            turn.control->FloatValueAdd();
            Run(0.25);
            EXPECT_TRUE(bar->isShowing);
            EXPECT_NEAR(bar->slider->Value(), 0.1f * static_cast<float>(rub), 0.001f);
        }
        EXPECT_TRUE(turn.control->isPlaying);
        turn.control->FloatValueAdd();
        // The bar must stay until it is seen to be full: still there 0.15 seconds after the tenth
        // rub, gone with the slider at 1 after 0.25.
        Run(0.15);
        EXPECT_TRUE(bar->isShowing);
        Run(0.1);
        EXPECT_EQ(bar->slider->Value(), 1);
        EXPECT_FALSE(bar->isShowing);
        // Gives the ended task time to raise its event and start the next one, whose turn begins
        // with the bar hidden.
        Run(1.5);
    }
    EXPECT_EQ(finishes, 1);
}

TEST_F(RubbingTest, ADroppedToolGoesHomeIsHintedAtAndCarriesOn) {
    StartMopping();
    const Vec3 home = task.tool->Position();
    // A press with no rubbing comes first, and must not keep the tool from being picked up again.
    finger.Tap(task.tool);
    Rub(1.4);
    EXPECT_FALSE(HandShows());
    finger.Up();
    Run(4);
    // The value moves in tenths, so the tolerance accepts one step either side of a half.
    EXPECT_NEAR(task.control->floatValue, 0.5, 0.11);
    EXPECT_NEAR(task.dirt.Get<AlphaGroup>()->alpha, 1 - task.control->floatValue, 0.001);
    EXPECT_TRUE(Near(task.tool->Position(), home));
    EXPECT_TRUE(HandShows());
    EXPECT_TRUE(Near(Guide::Instance()->hand->Position(), home));

    // Rubbing for 2.5 seconds from zero does not finish this task in the test above, so finishing
    // after 2 seconds here shows that the earlier progress was kept.
    Rub(2);
    finger.Up();
    Run(1.1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(RubbingTest, TheSceneCanBeLeftAtAnyMoment) {
    for (const double seconds : {0.05, 1.5, 3.1, 3.6}) {
        StartMopping();
        Rub(seconds);
        // The scene goes while the finger is still down on the tool. Even after 3.6 seconds of
        // rubbing the finish has not been raised yet, and it must not come later from the scene
        // that was left.
        Build([] {});
        finger.Circle(canvas, 60, 3);
        finger.Up();
    }
    EXPECT_EQ(finishes, 0);
}

TEST_F(RubbingTest, ASingleItemTaskFadesItsItemInOrOutAndEndsOnTheTenthRubAfterItsDelay) {
    for (const bool toDisplay : {true, false}) {
        Ref<DragWithFloatValue> polish;
        // Both rounds share the fixture, so the count of the first has to be cleared.
        finishes = 0;
        BuildRoom([&] {
            polish = canvas.Child("Polish").Add<DragWithFloatValue>();
            polish->UI = canvas.Child("Steps").Add<UIInteractiveManager>()->Object();
            polish->targetItem = canvas.Child("Shine");
            polish->isToDisplay = toDisplay;
            polish->finEvent.Bind(Counting(finishes));
        });
        for (int rub = 0; rub < 9; ++rub) polish->FloatValueAdd();
        // Waits longer than the end delay of about three seconds. Had the ninth rub ended the
        // task, its finish would show up in the check for zero below.
        Run(4);
        EXPECT_NEAR(polish->targetItem->Get<AlphaGroup>()->alpha, toDisplay ? 0.9 : 0.1, 0.001);
        polish->FloatValueAdd();
        Run(2.9);
        EXPECT_EQ(finishes, 0);
        Run(0.2);
        EXPECT_EQ(finishes, 1);
        // Fading out leaves the item active at alpha 0; it is not switched off.
        EXPECT_TRUE(polish->targetItem->IsActive());
    }
}

TEST_F(RubbingTest, ARandomSpotTakesOnePlaceAndLeavesItWhereItWas) {
    Node spot;
    Build([&] {
        spot = canvas.Child("Spot");
        spot.Child("滑动指示");
        spot.Add<DragWithFloatValueRandomItem>()->items = {canvas.Child("A").At(-200, 0),
                                                           canvas.Child("B").At(200, 0)};
    });
    const auto& items = spot.Get<DragWithFloatValueRandomItem>()->items;
    // One of the two places must be on and the other off, whichever is drawn, so the checks below
    // follow the choice.
    ASSERT_NE(items[0]->IsActive(), items[1]->IsActive());
    const bool first = items[0]->IsActive();
    EXPECT_EQ(spot->Children(), Refs<SceneObject>{items[first ? 0 : 1]});
    // The places stand at 200 either side of the middle in canvas units, which is 2 in world
    // units. The spot moves there and takes the item as its child without shifting it.
    EXPECT_TRUE(Near(spot->Position(), {first ? -2 : 2, 0, 0}));
    EXPECT_TRUE(Near(spot->Child(0)->Position(), spot->Position()));
}

TEST_F(RubbingTest, AHoldButtonKeepsItsValueBetweenPresses) {
    Ref<TouchBtn> button;
    BuildRoom([&] { button = canvas.Child("Button").Touchable().Add<TouchBtn>(); });
    finger.Down(button->Object());
    Run(1.5);
    finger.Up();
    Run(2);
    // Holding for 1.5 seconds gives 0.5, and the two seconds without a press take nothing away. At
    // that rate the next three seconds are more than enough, and the value stops at 1.
    EXPECT_NEAR(button->value, 0.5, 0.01);
    EXPECT_TRUE(HandShows());
    finger.Down(button->Object());
    Run(3);
    EXPECT_NEAR(button->value, 1, 0.01);
}

}  // namespace
}  // namespace shop
