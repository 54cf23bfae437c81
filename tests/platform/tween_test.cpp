/*
 * Checks when tweens take their start values, how they stop and loop, and which clock they follow.
 * The fixture supplies one object and one count of completions.
 */
#include "support/game_test.h"

namespace shop {
namespace {

class TweenTest : public GameTest {
protected:
    Node object = canvas.Child("a");
    int completions = 0;
};

TEST_F(TweenTest, TakesItsStartValueWhenItsDelayEnds) {
    Tweens::LocalMoveX(object, 200, 1).SetDelay(0.5f).OnComplete(Counting(completions));
    // Moved during the delay, so the tween starts from 100. Half a second into it, easing has
    // covered 0.75 of the way: 100 + 0.75 * 100 = 175. The 7 is untouched.
    object.At(100, 7);
    Run(1);
    EXPECT_TRUE(Near(object->LocalPosition(), {175, 7, 0}, 0.01f));  // OutQuad, half way.
    Run(0.5);
    EXPECT_EQ(object->LocalPosition().x, 200);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StopsInThreeWays) {
    const struct {
        StopAt where;
        float x;
        int completions;
    } cases[] = {{StopAt::Here, 50, 0}, {StopAt::End, 100, 0}, {StopAt::EndAndComplete, 100, 1}};
    for (const auto& expected : cases) {
        Tweens::LocalMoveX(object.At(0, 0), 100, 1)
            .SetEasing(Easing::Linear)
            .OnComplete(Counting(completions));
        Run(0.5);
        Tween::StopAll(object, expected.where);
        Run(1);
        EXPECT_NEAR(object->LocalPosition().x, expected.x, 0.01f);
        EXPECT_EQ(completions, expected.completions);
    }
}

TEST_F(TweenTest, OneInRealTimeKeepsItsPaceWhileTheGameRunsSlowed) {
    Time::SetScale(0.001f);
    const Node other = canvas.Child("b");
    Tweens::LocalMoveX(object, 100, 1).InRealTime().OnComplete(Counting(completions));
    Tweens::LocalMoveX(other, 100, 1);
    Run(1);
    EXPECT_EQ(object->LocalPosition().x, 100);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(other->LocalPosition().x, 1);
}

TEST_F(TweenTest, AnAlphaGroupsTweensAreNotItsObjects) {
    const Ref<AlphaGroup> group = object.Add<AlphaGroup>();
    // Even with no duration, a tween acts only in the next frame. It belongs to the group, so
    // stopping the object's tweens leaves it alone.
    Tweens::Fade(group, 0, 0).OnComplete(Counting(completions));
    Tween::StopAll(object);
    EXPECT_EQ(group->alpha, 1);
    Frame();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TurnsTheShortWayAndAddsUpLoops) {
    // The short way from 10 to 270 is -100 degrees. Half of that gives -40, or 320, and three
    // added loops give 10 - 300 = -290, or 70.
    Tweens::LocalRotate(object.Turned(10), {0, 0, 270}, 1)
        .SetEasing(Easing::Linear)
        .SetLoops(3, LoopMode::Incremental);
    Run(0.5);
    EXPECT_NEAR(object->LocalAngles().z, 320, 0.01f);
    Run(2.5);
    EXPECT_NEAR(object->LocalAngles().z, 70, 0.01f);
}

TEST_F(TweenTest, APunchEndsWhereItBeganAndAPathAtItsLastPoint) {
    Tweens::PunchScale(object, Vec3{0.2f}, 0.5f, 4, 5);
    Tweens::Path(object, {{3, 0, 0}, {3, 1, 0}}, 0.5f).SetEasing(Easing::Linear);
    Run(0.25);
    EXPECT_TRUE(Near(object->LocalScale(), Vec3{1.2f}));
    // The path is 3 + 1 = 4 long and is travelled at an even pace, so half the time covers 2 units
    // of the first leg.
    EXPECT_TRUE(Near(object->Position(), {2, 0, 0}));
    Run(0.25);
    EXPECT_EQ(object->LocalScale(), Vec3{1});
    EXPECT_TRUE(Near(object->Position(), {3, 1, 0}));
}

}  // namespace
}  // namespace shop
