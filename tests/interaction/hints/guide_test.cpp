/*
 * Checks the on-screen hints: a hand that taps or slides, arrows, ripples and a particle ring. One
 * Guide serves all tests through its instance, and each test starts a hint and samples it around
 * the times at which it should move, fade or vanish. Hints can be one-off or repeat under a key,
 * and a repeating one holds back while the finger is down.
 */
#include "interaction/hints/guide.h"

#include "content/kit/feedback.h"
#include "support/game_test.h"

namespace shop {
namespace {

class GuideTest : public GameTest {
protected:
    // Item and target stand at equal distances from the centre, so a hand half way between them is
    // at x = 0. The button's counter shows whether a press on the hinted spot still reaches the
    // item.
    GuideTest() {
        Build([&] {
            item = canvas.Child("Item").At(-300, 0).Touchable();
            item.Add<Button>()->onClick.Bind(Counting(taps));
            target = canvas.Child("Target").At(300, 0);
            content::AddHints(canvas);
        });
        guide = Guide::Instance();
    }

    bool HandShows() const { return guide->hand->IsActive(); }
    float ArrowAlpha() const { return guide->arrow->Get<AlphaGroup>()->alpha; }

    Node item;
    Node target;
    Ref<Guide> guide;
    int taps = 0;
};

TEST_F(GuideTest, TheHandTapsUntilItsSpotIsPressedAndLetsThePressThrough) {
    GuideInfo{.guideType = GuideType::Click, .clickTran = item}.Play();
    Run(3 * guide->clickTime + 0.01);
    EXPECT_NEAR(guide->finger->Angles().z, guide->startRotate.z, 5);
    // A tap elsewhere must leave the hint running; only a press on its own spot ends it.
    finger.Tap(target);
    Run(5);
    EXPECT_TRUE(HandShows() && guide->circle->IsActive() && Tween::IsAnyRunning(guide->finger));

    finger.Tap(item);
    EXPECT_FALSE(HandShows() || guide->circle->IsActive() || Tween::IsAnyRunning(guide->finger));
    EXPECT_EQ(TimesLogged("点上了"), 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(GuideTest, ALineHintKeepsItsRealPaceInASlowedGame) {
    // At this scale game time practically stands still, so the hint can keep its pace only by
    // running on real time.
    Time::SetScale(0.001f);
    guide->CreateAtLoop(item, target, "Teach");
    Frame();
    // Each round adds up to 0.25 + 0.35 + 1.4 = 2 seconds, the period of the loop: half way at
    // 0.25, hidden by 0.6, then a pause.
    for (int round = 0; round < 2; ++round) {
        Run(0.25);
        EXPECT_TRUE(HandShows());
        EXPECT_NEAR(guide->hand->Position().x, 0, 0.5f);
        Run(0.35);
        EXPECT_FALSE(HandShows());
        Run(1.4);
    }
}

TEST_F(GuideTest, ARepeatingHintWaitsForTheFingerAndEndsWithItsKeyOrItsObject) {
    finger.Down(target);
    guide->CreateAtLoop(target, "Teach");
    // Same key as the line before, so this one takes its place, and the hand later appears at the
    // item.
    guide->CreateAtLoop(item, "Teach");
    Run(3);
    finger.Up();
    EXPECT_FALSE(HandShows());
    Run(1.2);
    EXPECT_TRUE(Near(guide->hand->Position(), item->Position()));

    guide->Cancel("Teach");
    // Cancelling the key stops the repetition but leaves the hand that is already on screen.
    EXPECT_TRUE(HandShows());
    guide->End();
    guide->CreateAtLoop(item, target, "Gone");
    target->DestroyNow();
    Run(2.3);
    EXPECT_FALSE(HandShows());
}

TEST_F(GuideTest, TheHandTurnsAboutAtTheRightAndBottomEdgesForAWholeHint) {
    // Waits a frame before reading the scale; -1 in x or y means the hand is mirrored on that
    // axis.
    const auto facing = [&] {
        Frame();
        return Vec2{guide->hand->LocalScale()};
    };
    const Vec3 middle{0, 0, 0};
    const Vec3 right = Screen::ToWorld({Screen::Size().x - 40, Screen::Size().y / 2});
    const Vec3 bottom = Screen::ToWorld({Screen::Size().x / 2, 40});
    guide->CreateAt(right);
    EXPECT_EQ(facing(), Vec2(-1, 1));
    guide->CreateAt(bottom);
    EXPECT_EQ(facing(), Vec2(1, -1));
    guide->CreateAt(middle);
    EXPECT_EQ(facing(), Vec2(1, 1));

    guide->CreateAt2Pos(right, middle);
    EXPECT_EQ(facing(), Vec2(-1, 1));
    Run(0.4);
    EXPECT_TRUE(guide->hand->IsActive());
    // The hand has been travelling towards the middle, but keeps the facing chosen at the start
    // instead of flipping on the way.
    EXPECT_EQ(facing(), Vec2(-1, 1));
}

TEST_F(GuideTest, AnArrowShownAgainGetsItsFullTimeEvenWhileFadingOut) {
    // An arrow is at full alpha at 2.4 seconds and gone by 3.1, so a gap of 2.0 catches it fully
    // shown and 2.8 catches it fading.
    for (const double gap : {2.0, 2.8}) {
        guide->CreateArrowAt(item);
        Run(gap);
        guide->CreateArrowAt(target);
        Run(2.4);
        EXPECT_TRUE(guide->arrow->IsActive()) << gap;
        EXPECT_EQ(ArrowAlpha(), 1) << gap;
        Run(0.7);
        EXPECT_FALSE(guide->arrow->IsActive()) << gap;
    }
}

TEST_F(GuideTest, RipplesSpreadAndAreClearedAway) {
    const Node ripples = content::AddRipples(item);
    Frame();
    const Ref<SceneObject> first = ripples->Child(0);
    // By now the first ripple has reached double size and faded out, but still counts among the
    // five; a second later it is destroyed.
    Run(2.1);
    EXPECT_EQ(ripples->ChildCount(), 5);
    EXPECT_EQ(first->LocalScale().x, 2);
    EXPECT_EQ(first->Get<AlphaGroup>()->alpha, 0);
    Run(1);
    EXPECT_FALSE(first);
}

TEST_F(GuideTest, TheLeftArrowAndTheParticleRingGoByThemselves) {
    guide->CreateLeftArrowAt(item->Position());
    guide->CreateParticleAt(target->Position());
    Run(0.9);
    EXPECT_TRUE(guide->particleCircle->IsActive());
    // The ring is gone after 2.4 seconds, while the left arrow is still opaque then and fades out
    // by 3.2.
    Run(1.5);
    EXPECT_FALSE(guide->particleCircle->IsActive());
    EXPECT_EQ(guide->arrowLeft->Get<AlphaGroup>()->alpha, 1);
    Run(0.8);
    EXPECT_EQ(guide->arrowLeft->Get<AlphaGroup>()->alpha, 0);
}

}  // namespace
}  // namespace shop
