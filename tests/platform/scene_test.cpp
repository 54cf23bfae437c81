/*
 * Checks the life of a scene: the order of hooks, references to destroyed objects, copies, events,
 * calls by name, delayed calls and scene changes. Most tests work through a probe that counts and
 * records what happens to it and runs callbacks a test has put into its hooks. The hook names go
 * into one text in the run's state, which shows the order across objects. `Build` makes a whole
 * scene and runs its hooks, while `Frame` and `Run` move time on.
 */
#include "platform/time/routine.h"
#include "support/game_test.h"

namespace shop {
namespace {

struct Story {
    std::string text;
};

/// Writes down its hooks, and does what a test tells it to in them.
class Probe : public Extends<Probe> {
public:
    Ref<SceneObject> target;
    Event<> finished;
    Callback held;
    Callback whenCreated;
    Callback eachFrame;
    int plays = 0;
    std::string told;

    CALLABLE_BY_NAME(Aim, Tell)

    void Play() { ++plays; }
    void Aim(Ref<SceneObject> object) { target = object; }
    void Tell(const std::string& text) { told = text; }
    // Plays once before the wait and once half a second later, which lets a test tell a live
    // routine from a cancelled one.
    Routine PlayTwice() {
        Play();
        co_await Wait{0.5f};
        Play();
    }

private:
    void Note(std::string_view hook) { RunState<Story>().text += Format("{}.{} ", Object()->name, hook); }
    void OnCreate() override {
        Note("create");
        whenCreated();
    }
    void OnStart() override { Note("start"); }
    // Runs in every frame, also for probes with no callback set, so an unset one has to do
    // nothing.
    void OnFrame() override { eachFrame(); }
    void OnDestroy() override { Note("destroy"); }
};

class SubProbe : public Extends<SubProbe, Probe> {};

using SceneTest = GameTest;

TEST_F(SceneTest, ASceneIsBuiltWholeThenCreatedThenStartedInHierarchyOrder) {
    Node sleeper;
    Build([&] {
        // Probes are added to c, then b, then a, but the hooks must run as a, b, c, with every
        // create before the first start.
        const Node a = canvas.Child("a");
        canvas.Child("c").Add<Probe>();
        a.Child("b").Add<Probe>();
        a.Add<Probe>();
        sleeper = canvas.Child("d").Inactive();
        sleeper.Add<Probe>();
    });
    EXPECT_EQ(std::exchange(RunState<Story>().text, {}),
              "a.create b.create c.create a.start b.start c.start ");
    sleeper->SetActive(true);
    // Waking an object creates its component at once. The start has not come yet, as no frame has
    // run.
    EXPECT_EQ(RunState<Story>().text, "d.create ");
}

TEST_F(SceneTest, ADeadReferenceTestsFalseAndThrowsEvenWhenItsSlotIsReused) {
    const Node object = canvas.Child("a");
    const Ref<Probe> probe = object.Add<Probe>();
    object->Destroy();
    // `Destroy` takes effect with the frame, so the reference still holds here.
    EXPECT_TRUE(probe);
    Frame();
    // A new probe may take the place in memory of the dead one. The old references must not come
    // to life through it.
    canvas.Child("b").Add<Probe>();
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Play(), std::runtime_error);
}

TEST_F(SceneTest, NothingRunsForADestroyedOwner) {
    const Ref<Probe> probe = canvas.Child("a").Add<Probe>();
    int runs = 0;
    const Callback count{probe, [&runs] { ++runs; }};
    Event<> event;
    event.Add(count);
    Scheduler::After(0.1f, count);
    probe->CallLater(0.1f, Counting(runs));
    Tweens::Move(probe->Object(), Vec3{1}, 0.1f).OnComplete(Counting(runs));
    probe->StartRoutine(probe->PlayTwice());

    // The event, the timers, the tween and the routine were all set up before this. Each has to
    // notice by itself that its owner is gone.
    probe->Object()->DestroyNow();
    event.Raise();
    Run(1);
    EXPECT_EQ(runs, 0);
}

TEST_F(SceneTest, AHookMayDestroyOrMoveAnything) {
    Ref<Probe> mover;
    Ref<Probe> victim;
    Build([&] {
        const Node group = canvas.Child("group");
        const Ref<Probe> killer = group.Child("killer").Add<Probe>();
        victim = group.Child("victim").Add<Probe>();
        mover = group.Child("mover").Add<Probe>();
        // Set only once all three probes exist, because `[=]` copies the references as they are at
        // this moment.
        killer->whenCreated = {killer, [=] { victim->Object()->DestroyNow(); }};
        mover->whenCreated = {mover, [=, root = canvas] { mover->Object()->SetParent(root); }};
        // Destroys the group, and this probe with it, in the middle of its own hook. Only the
        // mover, which has already left the group, survives.
        killer->eachFrame = {killer, [=] { group->DestroyNow(); }};
    });
    Frame();
    EXPECT_FALSE(victim);
    EXPECT_EQ(canvas->Children(), Refs<SceneObject>{mover->Object()});
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    const Ref<Probe> failing = canvas.Child("a").Add<Probe>();
    // The target was never set, so using it throws. The probe after it must still get its frame.
    failing->eachFrame = {failing, [=] { failing->target->SetActive(false); }};
    int frames = 0;
    canvas.Child("b").Add<Probe>()->eachFrame = Counting(frames);
    Frame();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsOnlyBoundListeners) {
    const Ref<Probe> outside = canvas.Child("outside").Add<Probe>();
    const Node source = canvas.Child("source");
    const Ref<Probe> outer = source.Add<Probe>();
    const Ref<Probe> inner = source.Child("inner").Add<SubProbe>();
    outer->target = inner->Object();
    inner->target = outside->Object();
    outer->finished.Bind({inner, &Probe::Play});
    // The captured reference must lead to the copy as well, since it is the inner copy that ends
    // up told "bound".
    outer->finished.Bind({inner, [inner] { inner->told = "bound"; }});
    // Added while running instead of bound, so the copy does not take it over and "outside" is
    // never played.
    outer->finished.Add({outside, &Probe::Play});
    // Holds a plain pointer, which would still lead to the original, so the copy is expected to
    // leave this callback empty.
    outer->held = {&*outer, [raw = &*outer] { raw->Play(); }};

    const Ref<SceneObject> copy = source->Copy(canvas);
    const Ref<Probe> innerCopy = copy->Find("inner")->Get<SubProbe>();
    copy->Get<Probe>()->finished.Raise();

    EXPECT_EQ(copy->name, "source(Clone)");
    EXPECT_EQ(copy->Get<Probe>()->target, innerCopy->Object());
    // A reference to something outside the copied object stays as it was.
    EXPECT_EQ(innerCopy->target, outside->Object());
    EXPECT_EQ(innerCopy->plays, 1);
    EXPECT_EQ(innerCopy->told, "bound");
    EXPECT_EQ(inner->plays + outside->plays, 0);
    EXPECT_FALSE(copy->Get<Probe>()->held);
}

TEST_F(SceneTest, CallsByNameReachInheritedMethodsWithTheirArgument) {
    const Node object = canvas.Child("a");
    // The component is of the derived type, so the methods have to be found through its base.
    const Ref<Probe> probe = object.Add<SubProbe>();
    object->Send({"Play", canvas});
    object->Send({"Aim", canvas});
    // The text arrives as it was sent, not read as a number.
    object->Send({.name = "Tell", .text = "90"});
    object->Send({"Unknown"});
    EXPECT_EQ(probe->plays, 1);
    EXPECT_EQ(probe->target, canvas);
    EXPECT_EQ(probe->told, "90");
    EXPECT_EQ(ComponentType::Named("SubProbe"), &SubProbe::kType);
}

TEST_F(SceneTest, ListenersAreRemovedByOwnerAndMethod) {
    const Ref<Probe> a = canvas.Child("a").Add<Probe>();
    const Ref<Probe> b = canvas.Child("b").Add<Probe>();
    Event<> event;
    event.Bind({a, &Probe::Play});
    event.Add({a, &Probe::Play});
    event.Add({b, &Probe::Play});
    // Takes away only the added listener. The bound one outlasts this and `RemoveAll` too, so a
    // plays in both raises and b only in the first.
    event.Remove({a, &Probe::Play});
    event.Raise();
    event.RemoveAll();
    event.Raise();
    EXPECT_EQ(a->plays, 2);
    EXPECT_EQ(b->plays, 1);
}

TEST_F(SceneTest, CancellingDeferredCallsLeavesTimedCallsAndRoutines) {
    const Ref<Probe> probe = canvas.Child("a").Add<Probe>();
    Scheduler::After(0.1f, {probe, &Probe::Play});
    probe->CallLater(0.1f, &Probe::Play);
    // Clears what was given to the scheduler. The call made through the probe is kept apart and
    // still comes, which makes one play.
    Scheduler::CancelAll();
    Run(0.1);
    EXPECT_EQ(probe->plays, 1);

    probe->CallLater(0.1f, &Probe::Play);
    probe->StartRoutine(probe->PlayTwice());
    // Cancels the timed call by its method but not the routine, which plays at its start and again
    // after 0.5 seconds.
    probe->CancelTimedCalls(&Probe::Play);
    Run(0.45);
    EXPECT_EQ(probe->plays, 2);
    Run(0.05);
    EXPECT_EQ(probe->plays, 3);
}

TEST_F(SceneTest, ChangingParentKeepsThePlaceOnScreen) {
    // The top right corner is at 640, 360, so the pin puts the node at 600, 300, or 6, 3 in world
    // units.
    const Node turned =
        canvas.Child("turned").Pinned(content::edge::kTopRight, -40, -60).Turned(90).Scaled(2);
    const Node object = canvas.Child("a").At(100, 50);
    object->SetParent(turned);
    EXPECT_TRUE(Near(turned->Position(), {6, 3, 0}));
    EXPECT_TRUE(Near(object->Position(), {1, 0.5f, 0}));
    // To look unchanged under a parent turned by 90 and doubled, the child needs 0 - 90 = 270
    // degrees and half the scale.
    EXPECT_TRUE(Near(object->LocalAngles(), {0, 0, 270}));
    EXPECT_TRUE(Near(object->LocalScale(), Vec3{0.5f}));
}

TEST_F(SceneTest, ALoadGoesThroughTheLoadingSceneOnceAndKeepsWhatIsKept) {
    int builds = 0;
    RunState<Catalog>().scenes = {{"Loading", [] {}}, {"Next", [&builds] { ++builds; }}};
    const Node kept = Node::Root("kept");
    kept->KeepAcrossScenes();
    // Nearly stops game time, so the fade has to run in real time to finish. The load also sets
    // the scale back to 1.
    Time::SetScale(0.001f);

    SceneLoader::Load("Nowhere");
    EXPECT_EQ(TakeErrors().size(), 1);
    SceneLoader::Load("Next");
    // A second request during a load is dropped, which is why the scene is built only once.
    SceneLoader::Load("Next");
    Run(Catalog::Current().transition.fadeTime + 0.1);
    EXPECT_EQ(Scene::Name(), "Loading");
    Run(3);
    EXPECT_EQ(Scene::Name(), "Next");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SceneLoader::IsLoading());
    EXPECT_FALSE(canvas);
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace shop
