/*
 * Checks singletons, deferred calls, rate limits and repeated actions against the game clock.
 * Tests move time on with Frame and Run and then compare counters that the callbacks raised.
 * Several of them make a callback throw, lose its owner or remove entries, and expect the
 * remaining ones to go on.
 */
#include "foundation/limit_exec.h"
#include "foundation/loop_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/scene_change.h"
#include "support/game_test.h"

namespace shop {
namespace {

// Its creation leaves a line in the log, by which a test can tell whether a closing scene started
// a new one.
class Keeper : public Singleton<Keeper> {
private:
    void OnCreate() override { Log::Info("keeper created"); }
    void OnDestroy() override;
};

/// With `Keeper`, a pair that would bring each other back for ever.
class Porter : public Singleton<Porter> {
private:
    void OnDestroy() override { Keeper::Instance(); }
};

// Defined down here because the body needs the complete type of Porter, which in turn refers to
// Keeper.
void Keeper::OnDestroy() {
    Porter::Instance();
}

using SingletonTest = GameTest;
using DeferredCallTest = GameTest;
using LimitExecTest = GameTest;
using LoopExecTest = GameTest;

TEST_F(SingletonTest, MakesOneWhenNoneIsActive) {
    // An inactive instance does not count, so asking for one makes a new object instead of finding
    // this.
    const auto sleeping = canvas.Child("Sleeping").Inactive().Add<LoopExec>();
    const auto made = LoopExec::Instance();
    EXPECT_NE(made, sleeping);
    EXPECT_EQ(made->Object()->name, "(singleton) LoopExec");
    EXPECT_EQ(LoopExec::Instance(), made);
}

TEST_F(SingletonTest, KeepsToTheFirstUntilItIsGone) {
    const auto first = canvas.Child("First").Add<Keeper>();
    const auto second = canvas.Child("Second").Add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    // The copy becomes the canvas's first child, so a lookup that simply took the first in order
    // would now return the copy.
    first->Object()->Copy(canvas)->SetAsFirstSibling();
    EXPECT_EQ(Keeper::Instance(), first);
    // Child 0 is that copy; once it and the first are gone, the second is the one left to find.
    canvas->Child(0)->DestroyNow();
    first->DestroyNow();
    EXPECT_EQ(Keeper::Instance(), second);
}

TEST_F(SingletonTest, OneAskedForWhileASceneClosesStartsNothingAndGoesWithIt) {
    Porter::Instance();
    // Building an empty scene closes the one that holds the Porter, whose OnDestroy then asks for
    // a Keeper. That Keeper must not run its OnCreate, nor stay behind as a second root.
    Build([] {});
    EXPECT_EQ(TimesLogged("keeper created"), 0);
    EXPECT_EQ(Scene::Roots().size(), 1u);
}

TEST_F(DeferredCallTest, AFailureOrALostOwnerDoesNotStopLaterCalls) {
    int runs = 0;
    const Node gone = canvas.Child("Gone");
    MyPennock::Run(0, Callback::Unowned([] { throw std::runtime_error("boom"); }));
    // If this call ran despite its lost owner, the counter would end at 11 instead of 1.
    MyPennock::Run(0, {gone, [&runs] { runs += 10; }});
    MyPennock::Run(0, Counting(runs));
    gone->DestroyNow();
    // Even a delay of 0 waits for the next frame.
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"MyPennock:boom"});
    EXPECT_EQ(TimesLogged("MyPennock:"), 2);
}

TEST_F(DeferredCallTest, OnlyTheMenusWayOutDropsPendingCalls) {
    RunState<Catalog>().scenes = {{"Loading", [] {}}, {"Map", [] {}}, {"Start", [] {}}};
    int runs = 0;
    MyPennock::Run(2, Counting(runs));
    // A plain load keeps the pending call, so it fires at 2 seconds, within the 4 that are run.
    SceneLoader::Load("Start");
    Run(4);
    EXPECT_EQ(runs, 1);

    MyPennock::Run(2, Counting(runs));
    Node::Root("Menu").Add<SceneChangeCtrl>()->ToMap();
    Run(4);
    // Still 1 from the first half: leaving through the menu dropped the second call.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Scene::Name(), "Map");
}

// With an interval of 3, the grant at 0 is followed by refusals at 2 and at exactly 3 seconds. One
// frame later the request is granted, and that grant starts a new interval, so asking again at
// once fails.
TEST_F(LimitExecTest, GrantsOnlyAfterMoreThanTheIntervalSinceTheLastGrant) {
    const auto caller = canvas.Add<AlphaGroup>();
    const auto usable = [&] { return LimitExec::Instance()->IsUsable("Guide", 3, caller); };
    EXPECT_TRUE(usable());
    Run(2);
    EXPECT_FALSE(usable());
    Run(1);
    EXPECT_FALSE(usable());
    Frame();
    EXPECT_TRUE(usable());
    EXPECT_FALSE(usable());
}

TEST_F(LimitExecTest, ANegativeIntervalGrantsOnceToEachComponent) {
    const auto one = canvas.Add<AlphaGroup>();
    const auto other = canvas.Add<Clip>();
    EXPECT_TRUE(LimitExec::Instance()->IsUsable("key", -1, one));
    Run(1);
    EXPECT_FALSE(LimitExec::Instance()->IsUsable("key", -1, one));
    // The key is the same, so the grant must be remembered for each pair of key and component.
    EXPECT_TRUE(LimitExec::Instance()->IsUsable("key", -1, other));
}

TEST_F(LoopExecTest, EntriesKeepTheirOwnPaceAndAKeyIsReplaced) {
    int replaced = 0, quick = 0, slow = 0;
    LoopExec::Instance()->Add(Counting(replaced), 2, "quick");
    LoopExec::Instance()->Add(Counting(quick), 2, "quick");
    LoopExec::Instance()->Add(Counting(slow), 3, "slow");
    Run(6.1);
    // Entries run at the start and then at their own pace: "quick" at 0, 2, 4 and 6 seconds,
    // "slow" at 0, 3 and 6. The first action never ran, because the second took over its key
    // before any time passed.
    EXPECT_EQ(std::tuple(replaced, quick, slow), std::tuple(0, 4, 3));
    LoopExec::Instance()->Remove("quick");
    Run(3);
    // The slow entry runs once more at 9 seconds, while the removed one stays at 4.
    EXPECT_EQ(std::tuple(quick, slow), std::tuple(4, 4));
}

TEST_F(LoopExecTest, AnActionMayRemoveEntriesOrFailDuringThePass) {
    int removed = 0, last = 0;
    // Removes its own entry and the next one while the pass is under way, then throws. The third
    // entry must still run in that pass and again after 1 second, giving 2; the failing one is
    // gone by then, so a single error is logged.
    const auto clearUpAndFail = [] {
        LoopExec::Instance()->Remove("first");
        LoopExec::Instance()->Remove("second");
        throw std::runtime_error("boom");
    };
    LoopExec::Instance()->Add(Callback::Unowned(clearUpAndFail), 1, "first");
    LoopExec::Instance()->Add(Counting(removed), 1, "second");
    LoopExec::Instance()->Add(Counting(last), 1, "third");
    Run(1.1);
    EXPECT_EQ(std::tuple(removed, last), std::tuple(0, 2));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace shop
