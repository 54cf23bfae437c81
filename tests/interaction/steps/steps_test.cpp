/*
 * Runs a manager through steps that are children of its tool, and checks which step it stands at,
 * when it finishes and where the tool ends up. A build creates the tool, its manager and the
 * steps; the run then advances as each step ends, through time, a tap, a drag, rubbing or a direct
 * call. Many tests read currentIndex just before and just after the expected end of a step.
 * Several rebuild the scene in a loop to repeat the same course with other settings.
 */
#include "content/kit/feedback.h"
#include "interaction/steps/click_one_time.h"
#include "interaction/steps/follow_mouse.h"
#include "interaction/steps/interactive_guide.h"
#include "interaction/steps/motion_steps.h"
#include "interaction/steps/simple_steps.h"
#include "support/game_test.h"

namespace shop {
namespace {

// In canvas units, a hundred to one world unit, so the holder stands at x = -3 in the world.
constexpr Vec2 kHome{-300, 0};

/// A tool in a holder, whose steps are its children.
class StepsTest : public GameTest {
protected:
    // The tool and the manager are set before the callback runs, because Step hangs its objects
    // under the tool. The order of the Step calls is the order of the run.
    void BuildTool(const std::function<void()>& describeSteps) {
        Build([&] {
            tool = canvas.Child("Holder").At(kHome).Child("Tool").Touchable();
            manager = tool.Add<UIInteractiveManager>();
            describeSteps();
        });
    }
    template <class T>
    Ref<T> Step() {
        return tool.Child("Step").Add<T>();
    }
    /// A step that keeps the run where it is, so that an advance too many shows.
    void Hold() { Step<UIInteractiveTriggerItem>(); }
    // Returned while the scene is still being built, so the caller can go on to set a target and
    // the other options.
    Ref<FollowMouse> FollowOnPress() {
        const auto follow = Step<FollowMouse>();
        follow->followStartType = FollowStartType::ClickStart;
        return follow;
    }

    Node tool;
    Ref<UIInteractiveManager> manager;
};

TEST_F(StepsTest, RunsItsStepsInOrderAndRefusesPressesAfterwards) {
    Ref<CallExternalMethod> external;
    BuildTool([&] {
        Step<ClickOneTime>();
        Step<UIItemSound>()->soundName = "pop";
        // A switched-off step is left out of the run and of the count: the tap is 0, the sound 1,
        // the delay 2 and the external call 3. That is why the index is 2 right after the tap.
        Step<UIItemSound>()->Object()->SetActive(false);
        Step<DelayOneTime>();
        external = Step<CallExternalMethod>();
    });
    Run(2);
    EXPECT_EQ(TimesPlayed("pop"), 0);
    finger.Tap(tool);
    EXPECT_EQ(TimesPlayed("pop"), 1);
    // Pressing during the delay must neither advance the run nor sound the error, which is kept
    // for presses after the run is over.
    finger.Tap(tool);
    EXPECT_EQ(manager->currentIndex, 2);
    Run(3);
    EXPECT_EQ(manager->currentIndex, 3);
    EXPECT_EQ(TimesPlayed("错误音"), 0);

    external->GoOn();
    EXPECT_TRUE(manager->isFinish);
    finger.Tap(tool);
    EXPECT_EQ(TimesPlayed("错误音"), 1);
}

TEST_F(StepsTest, PlayedInTheFrameItAppearsItStillRunsItsSteps) {
    BuildTool([&] {
        manager->AutoPlayFirst = false;
        manager->HideWhenStart = true;
        Step<ClickOneTime>();
        tool.Inactive();
    });
    tool->SetActive(true);
    // The tool was inactive until the line above, so Play arrives before a frame has passed. The
    // start that follows must not hide the tool again or undo the run.
    manager->Play();
    Run(0.1);
    EXPECT_TRUE(manager->isPlaying());
    EXPECT_EQ(tool.Get<AlphaGroup>()->alpha, 1);
    finger.Tap(tool);
    EXPECT_TRUE(manager->isFinish);
}

TEST_F(StepsTest, ItsFinishLetsOffStarsBesideItAndSaysThatItsMarkIsMissing) {
    BuildTool([&] {
        manager->effectWhenFinish = manager->MarkWhenFinish = true;
        Step<ClickOneTime>();
    });
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Tool 缺少mark"});
    finger.Tap(tool);
    // Taking the errors also empties the list, so this sees what the finish added and not the
    // complaint from the build.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Missing mark:Tool"});
    EXPECT_EQ(TimesPlayed("xiaochenggong"), 1);
    const Ref<SceneObject> holder = tool->Parent();
    // The stars are a sibling of the tool, not its child. They lie at its x and y with z at -1,
    // and are gone again after five seconds.
    ASSERT_EQ(holder->ChildCount(), 2);
    EXPECT_TRUE(Near(holder->Child(1)->Position(), Vec3{Vec2{tool->Position()}, -1}));
    Run(5.1);
    EXPECT_EQ(holder->ChildCount(), 1);
}

TEST_F(StepsTest, StepsBesideTheManagerActOnItsParent) {
    Ref<UIInteractiveItem> beside, below, deeper;
    BuildTool([&] {
        beside = tool.Add<UIInteractiveCreate>();
        below = Step<UIInteractiveCreate>();
        deeper = tool.Child("Group").Child("Step").Add<UIInteractiveCreate>();
    });
    // What a step acts on depends on where it sits: on the manager's own object it is that
    // object's parent, on a direct child it is the tool, and further down it is the step's own
    // object.
    EXPECT_EQ(beside->This(), tool->Parent());
    EXPECT_EQ(below->This(), tool);
    EXPECT_EQ(deeper->This(), deeper->Object());
}

TEST_F(StepsTest, RestartedDuringItsLastFadeItCanFinishAgain) {
    BuildTool([&] { Step<UIItemFade>(); });
    Run(0.1);
    // Restarts while the first fade is still under way. The flag must drop now and rise again when
    // the new fade ends.
    manager->Play();
    EXPECT_FALSE(manager->isFinish);
    Run(0.3);
    EXPECT_TRUE(manager->isFinish);
    EXPECT_EQ(tool.Get<AlphaGroup>()->alpha, 0);
}

TEST_F(StepsTest, ARelayEndsOneRunAndStartsAnother) {
    Ref<UIInteractiveManager> ending, starting;
    BuildTool([&] {
        ending = canvas.Child("Ending").Add<UIInteractiveManager>();
        starting = canvas.Child("Starting").Add<UIInteractiveManager>();
        starting->AutoPlayFirst = false;
        // Gives both runs a step, so that they have something to play. The second one waits for
        // the relay because its automatic start is off.
        for (const auto& other : {ending, starting}) other->Object()->Add<UIInteractiveCreate>();
        Step<DelayOneTime>();
        const auto relay = Step<ItemRelay>();
        relay->endItem = ending->Object();
        relay->startItem = starting->Object();
    });
    EXPECT_TRUE(ending->isPlaying());
    Run(1.1);
    EXPECT_TRUE(ending->isFinish);
    EXPECT_TRUE(starting->isPlaying());
}

TEST_F(StepsTest, APathEndsItsStepOnceWhicheverComesFirst) {
    // The path takes about a second. With 0.5 the duration ends the step first; with 2.0 the path
    // does; -1 leaves it to the path alone. In all three cases the other ending must not advance
    // the run again, and the tool still travels to the last waypoint.
    for (const float duration : {-1.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(duration);
        BuildTool([&] {
            tool.Add<TweenPath>()->waypoints = {{0, 100, 0}, {100, 100, 0}};
            Step<PathMove>()->duration = duration;
            Hold();
        });
        Run(0.8);
        EXPECT_EQ(manager->currentIndex, duration == 0.5f ? 1 : 0);
        Run(0.3);
        EXPECT_EQ(manager->currentIndex, 1);
        Run(2);
        EXPECT_EQ(manager->currentIndex, 1);
        EXPECT_TRUE(Near(tool->LocalPosition(), {100, 100, 0}, 0.01f));
    }
}

TEST_F(StepsTest, SlidesOffTheScreenAndBackIntoItsHolder) {
    BuildTool([&] {
        Step<MoveOutScreen>()->direction = Direction::Up;
        // Without a stop here the reset would follow the slide at once, and the tool could not be
        // seen off the screen.
        Hold();
        Step<UIPosReset>();
    });
    Run(1.1);
    EXPECT_TRUE(Near(tool->Position(), {-3, -19.2f, 0}));
    manager->PlayNext();
    Run(0.3);
    EXPECT_TRUE(Near(tool->LocalPosition(), Vec3{0}));
    EXPECT_TRUE(manager->isFinish);
}

TEST_F(StepsTest, AWaitingToolBouncesOnlyUntilItsRunIsOver) {
    BuildTool([&] {
        tool.Add<InteractiveGuide>();
        Hold();
    });
    Run(3.1);
    EXPECT_TRUE(Tween::IsAnyRunning(tool));
    manager->Finish();
    Run(3);
    // The wait is about as long as the one that set off the bounce, so a guide still at work would
    // show itself again.
    EXPECT_FALSE(Tween::IsAnyRunning(tool));
}

TEST_F(StepsTest, ACarriedToolGlidesOntoTheTargetItReachesAndEndsItsStepOnce) {
    for (const bool vanishes : {false, true}) {
        SCOPED_TRACE(vanishes);
        Node target;
        BuildTool([&] {
            target = canvas.Child("Near").At(200, 0);
            const auto follow = FollowOnPress();
            // The target within reach is second in the list, so a step that looked at the first
            // entry alone would miss it.
            follow->targetPosGOArray = {canvas.Child("Far").At(500, 300), target};
            follow->actionOneTimeDestory = vanishes;
            Hold();
        });
        finger.Drag(tool, Spot(target, {-60, 0}));
        // A tool that vanishes ends its step as soon as it is let go, while the other one ends it
        // when the glide onto the target is over. The held step after it would show a second
        // advance.
        EXPECT_EQ(manager->currentIndex, vanishes ? 1 : 0);
        Run(1);
        EXPECT_EQ(manager->currentIndex, 1);
        EXPECT_TRUE(Near(tool->Position(), target->Position()));
        EXPECT_EQ(tool.Get<AlphaGroup>()->alpha, vanishes ? 0 : 1);
    }
}

TEST_F(StepsTest, LettingGoEarlyCancelsTheStepWithoutAdvancing) {
    Ref<FollowMouse> follow;
    BuildTool([&] {
        tool.Add<Canvas>();
        follow = FollowOnPress();
        follow->targetPosGO = canvas.Child("Target").At(400, 0);
        follow->positionResetWhenUntouch = true;
    });
    finger.Down(tool);
    finger.MoveTo(canvas);
    EXPECT_TRUE(Near(tool->Position(), Vec3{0}));
    // While it is carried the tool is sorted at 80; letting go has to end the override as well as
    // bring the tool home.
    EXPECT_EQ(tool.Get<Canvas>()->EffectiveOrder(), 80);
    finger.Up();
    Run(0.3);
    // The step is cancelled, not ended: it is switched off while the run still stands at it.
    EXPECT_FALSE(follow->IsEnabled());
    EXPECT_EQ(manager->currentIndex, 0);
    EXPECT_TRUE(Near(tool->LocalPosition(), Vec3{0}));
    EXPECT_FALSE(tool.Get<Canvas>()->overrideSorting);
}

TEST_F(StepsTest, ACancelMessageThatReplaysTheRunGivesTheToolBack) {
    Node target;
    BuildTool([&] {
        const auto follow = FollowOnPress();
        follow->targetPosGO = target = canvas.Child("Target").At(400, 0);
        // The message goes back to the tool itself, so the run starts over in the middle of the
        // cancel. The second drag can reach the target only if the follow step is live again after
        // that.
        follow->cancelMessage = MyMessage(tool);
    });
    finger.Drag(tool, canvas);
    finger.Drag(tool, target);
    Run(1);
    EXPECT_TRUE(manager->isFinish);
}

TEST_F(StepsTest, TheSceneCanBeLeftWhileAToolIsCarriedOrJustLetGo) {
    for (const bool rubs : {false, true}) {
        for (const bool letGo : {false, true}) {
            SCOPED_TRACE(Format("rubs {}, let go {}", rubs, letGo));
            Node target;
            BuildTool([&] {
                tool.Add<Canvas>();
                target = canvas.Child("Target").At(200, 0);
                target.Add<BoxCollider>();
                target.Add<TriggerActivation>();
                const auto follow = FollowOnPress();
                follow->targetPosGO = target;
                follow->actionWaitTime = 1;
                follow->isTriggerCheck = rubs;
                follow->InTriggerWaitTime = 0.5f;
                follow->triggerSound = "shua";
                follow->triggerEffectPrefab = Node::Template("Sparks");
                follow->dragEffect = tool.Child("Trail");
                Hold();
            });
            // The count of plays carries over from one round to the next, so each round compares
            // with its own start.
            const int rubbed = TimesPlayed("shua");
            finger.Down(tool);
            finger.MoveTo(target);
            // Shorter than both waiting times set above, 0.5 and 1 second, so that something is
            // still pending when the scene is replaced.
            Run(0.2);
            if (letGo) finger.Up();
            // A glide, a wait, a sound's end, an effect's end or a drop in the order is still to come.
            EXPECT_TRUE(rubs ? TimesPlayed("shua") == rubbed + 1 : Tween::IsAnyRunning(tool));
            Build([] {});
            finger.Up();
            // Long enough for the pending waits to run out, so a callback that still reached for
            // the old tool would be called here.
            Run(6);
            EXPECT_FALSE(tool);
        }
    }
}

TEST_F(StepsTest, RubbingEndsTheStepAfterItsTimeInsideAListedArea) {
    Node area, other;
    BuildTool([&] {
        area = canvas.Child("Area").At(200, 0);
        other = canvas.Child("Other");
        for (const Node& node : {area, other}) {
            node.Add<BoxCollider>();
            node.Add<TriggerActivation>();
        }
        const auto follow = FollowOnPress();
        follow->isTriggerCheck = follow->useTriggerValue = true;
        follow->targetTriggers = {area};
        Hold();
    });
    finger.Down(tool);
    // Two seconds of rubbing in an area that is not listed must count for nothing.
    finger.Circle(other, 40, 2);
    finger.JumpTo(area);
    // Resting inside the listed area does not count as rubbing either: after 0.7 more seconds of
    // circling the step is still open, and two further seconds end it.
    Run(2);
    finger.Circle(area, 40, 0.7);
    EXPECT_EQ(manager->currentIndex, 0);
    finger.Circle(area, 40, 2);
    EXPECT_EQ(manager->currentIndex, 1);
}

TEST_F(StepsTest, ATapStepHintsOnlyInItsTurnAndItsSuccessorsTellOtherRuns) {
    Refs<UIInteractiveManager> others;
    BuildTool([&] {
        content::AddHints(canvas);
        for (int i = 0; i < 2; ++i) {
            others.push_back(canvas.Child("Other").Add<UIInteractiveManager>());
            others.back()->AutoPlayFirst = false;
        }
        Step<DelayOneTime>()->delayTime = 7;
        Step<ClickOneTime>()->guideInfo = {.guideType = GuideType::Click, .clickTran = tool};
        Step<SendEventOneTime>()->triggerGO = others[0]->Object();
        Step<SendMessageOneTime>()->myMessage = {others[1]->Object(), "Finish"};
    });
    // The tap step begins at 7 seconds and its hint comes 5 seconds later, at 12. The checks at
    // 11.8 and 12.2 enclose that moment, and a hint timed from the start of the run would come too
    // soon.
    Run(11.8);
    EXPECT_FALSE(Guide::Instance()->isPointGuide);
    Run(0.4);
    EXPECT_TRUE(Guide::Instance()->isPointGuide);
    EXPECT_FALSE(others[0]->isFinish || others[1]->isFinish);

    finger.Tap(tool);
    // No time passes after the tap, so both sending steps must do their work and end within the
    // same call chain.
    EXPECT_TRUE(manager->isFinish && others[0]->isFinish && others[1]->isFinish);
}

}  // namespace
}  // namespace shop
