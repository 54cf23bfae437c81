/*
 * Drives a fly along stops laid on a canvas and checks where it is and how often the end signal
 * has come after given spans of time. Lay builds the scene, and its adjust callback changes the
 * path's settings before anything moves. Tests then start the path, step time with Run, and read X
 * and the shared counter ends.
 */
#include "ui/animation/move_path.h"

#include "support/game_test.h"

namespace shop {
namespace {

class MovePathTest : public GameTest {
protected:
    /// A fly at x = -100, and a two-second path through 0, 100 and 300.
    void Lay(const std::function<void()>& adjust) {
        Build([&] {
            fly = canvas.Child("Fly").At(-100, 0);
            path = fly.Add<UIMovePath>();
            for (const float x : {0.0f, 100.0f, 300.0f})
                path->posArray.push_back(canvas.Child("Stop").At(x, 0));
            path->timeArray = {2};
            path->finEvent.Bind(Counting(ends));
            adjust();
        });
    }

    // Positions come in world units, a hundredth of the canvas units that At takes, so 3 reads as
    // 300.
    float X() const { return fly->Position().x * 100; }

    Node fly;
    Ref<UIMovePath> path;
    int ends = 0;
};

TEST_F(MovePathTest, ItKeepsOneSpeedWithOrWithoutTheApproach) {
    // The two seconds cover the whole distance. From 0 to 300 that is 150 a second, so 150 at half
    // time; with the approach from -100 it is 400 units at 200 a second, so -100 + 200 = 100.
    for (const auto& [approach, halfWay] : {std::pair{false, 150.0f}, std::pair{true, 100.0f}}) {
        Lay([&, approach = approach] { path->isMoveToStartPos = approach; });
        ends = 0;
        path->Move();
        Run(1);
        EXPECT_NEAR(X(), halfWay, 5);
        Run(1.1);
        EXPECT_NEAR(X(), 300, 0.01f);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(MovePathTest, ExtraPassesSignalOnceAndAStopNever) {
    Lay([] {});
    // The argument counts passes beyond the first: three passes of two seconds end at 6, between
    // the checks at 5.9 and 6.3.
    path->Move(2);
    Run(5.9);
    EXPECT_EQ(ends, 0);
    Run(0.4);
    EXPECT_EQ(ends, 1);

    path->Move();
    Run(0.3);
    // Stopping does not freeze the fly between stops: it still completes its leg to 100, but gives
    // no signal.
    path->Stop();
    Run(7);
    EXPECT_NEAR(X(), 100, 0.01f);
    EXPECT_EQ(ends, 1);
}

TEST_F(MovePathTest, AnAutoLoopSignalsEveryPassAndFacesTheWayItGoes) {
    Lay([&] {
        path->isEndWithStartPos = true;
        path->changeLookAt = true;
        path->isEndWithDefaultLookAt = false;
        fly.Add<UIMovePathAutoLoop>();
    });
    // The closed path is 100 + 200 + 300 = 600 units, or 300 a second. At 0.7 s the fly is at 210
    // going right; at 1.9 s it is at 30 going left. The second pass is sampled at 2.6 and 3.8 s,
    // after one signal.
    for (int pass = 0; pass < 2; ++pass) {
        Run(0.7);
        EXPECT_NEAR(fly->Right().x, 1, 0.01f);
        EXPECT_EQ(ends, pass);
        Run(1.2);
        EXPECT_NEAR(fly->Right().x, -1, 0.01f);
    }
}

TEST_F(MovePathTest, AnEmptyPathEndsAtOnceEvenWhenEndless) {
    Lay([&] {
        path->posArray.clear();
        fly.Add<UIMovePathAutoLoop>();
    });
    // No time is run after this call, so an endless request on no stops has to return and must
    // have signalled just once.
    path->LoopMoveTest();
    EXPECT_EQ(ends, 1);
}

TEST_F(MovePathTest, AnAvatarWalksBackThroughThePacksBetweenTwoStations) {
    Lay([&] { path->isMoveToStartPos = path->changeTranParent = true; });
    const auto avatar = fly.Add<PathMovementItem>();
    avatar->movePath = path;
    // Pack n joins stations n and n + 1, so going from 3 to 1 crosses pack 2 and then pack 1, each
    // from Second to First. The fly is re-parented on the way and ends at 100.
    avatar->currentPathIndex = 3;
    for (const float x : {0.0f, 100.0f, 200.0f}) {
        const Node pack = canvas.Child("Pack").At(x, 0);
        pack.Child("First");
        pack.Child("Second").At(50, 0);
        avatar->pathPackArray.push_back(pack);
    }
    avatar->MoveTo(1);
    EXPECT_EQ(fly->Parent(), avatar->pathPackArray[2]->Find("Second"));
    Run(2.2);
    EXPECT_EQ(fly->Parent(), avatar->pathPackArray[1]->Find("First"));
    EXPECT_NEAR(X(), 100, 0.01f);
}

}  // namespace
}  // namespace shop
