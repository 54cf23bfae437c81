/*
 * Plays the idle animations on a node and checks its position, scale, angles and alpha at chosen
 * moments. Time passes only through Frame, Run and the finger's actions, so the expected values
 * follow from the settings and the seconds run so far. Most tests share one node at (100, 50), and
 * positions are measured from there. Components are added after the scene is built, so they start
 * in the next frame.
 */
#include "support/game_test.h"
#include "ui/animation/flow_effects.h"
#include "ui/animation/looping_anims.h"
#include "ui/animation/timed_anims.h"

namespace shop {
namespace {

class IdleAnimsTest : public GameTest {
protected:
    IdleAnimsTest() {
        Build([&] { thing = canvas.Child("Thing").At(100, 50); });
    }

    /// Runs the frame in which new components start, and then `seconds` more.
    void Start(double seconds) {
        Frame();
        Run(seconds);
    }

    Node thing;
};

TEST_F(IdleAnimsTest, RestartingAJumpLeavesOneChainOnItsOwnSpot) {
    const auto jump = thing.Add<UIJumpAnim>();
    jump->jumpSoundName = "good";
    Start(0.5);
    // 15 above the spot at 50.
    EXPECT_NEAR(thing->LocalPosition().y, 65, 0.1f);
    // Play comes while the object is in the air. If the raised place were taken as the new ground,
    // or the old chain went on, the height and the number of sounds below would differ.
    jump->Play();
    Run(1.5);
    EXPECT_NEAR(thing->LocalPosition().y, 65, 0.1f);
    jump->isLoop = false;
    Run(2);
    // With isLoop off the jump under way still ends, exactly on the ground.
    EXPECT_EQ(thing->LocalPosition().y, 50);
    EXPECT_EQ(TimesPlayed("good"), 3);
}

TEST_F(IdleAnimsTest, LoopsAlternateBetweenTheirTwoValues) {
    const auto breath = thing.Add<UIScaleAnim>();
    thing.Add<UIFadeAnim>();
    thing.Tinted(kWhite).Add<UIimageShowAndFade>();
    const auto rock = thing.Add<UILoopRotateAnim>();
    rock->m_duration = 1;
    rock->angle1 = {0, 0, 20};
    rock->angle2 = {0, 0, -20};
    const auto shuttle = thing.Add<UIMoveAnim2>();
    // Equal bounds fix the time at 1 second, in step with the other loops.
    shuttle->timeMin = shuttle->timeMax = 1;
    shuttle->AnchorPos1 = {10, 0};
    Frame();
    // Each pass lasts one second. The first ends at scale 1.1, alpha 0, angle 20 and x 10, the
    // second at 0.9, 1, -20 and 0, and the third like the first. The picture's colour switches at
    // half time.
    for (const bool first : {true, false, true}) {
        Run(0.5);
        EXPECT_EQ(thing.Get<Image>()->color.a, first ? 1 : 0);
        Run(0.5);
        EXPECT_NEAR(thing->LocalScale().x, first ? 1.1f : 0.9f, 0.01f);
        EXPECT_NEAR(thing.Get<AlphaGroup>()->alpha, first ? 0 : 1, 0.01f);
        // An angle of -20 is read back as 340.
        EXPECT_NEAR(thing->LocalAngles().z, first ? 20 : 340, 0.1f);
        EXPECT_NEAR(thing->AnchoredPosition().x, first ? 10 : 0, 0.1f);
    }
    breath->Stop();
    Run(2.5);
    // The scale returns to 1 rather than staying where Stop caught it.
    EXPECT_EQ(thing->LocalScale().x, 1);
}

TEST_F(IdleAnimsTest, ASpinIsClockwiseAndFlat) {
    thing->SetLocalAngles({20, 30, 10});
    const auto spin = thing.Add<UIRotate>();
    Start(1);
    // The tilt of 20 and 30 about x and y is gone, and z has gone from 10 to 70.
    EXPECT_TRUE(Near(thing->LocalAngles(), Vec3{0, 0, 70}, 0.1f));
    spin->Stop();
    Run(1);
    EXPECT_NEAR(thing->LocalAngles().z, 70, 0.1f);
}

TEST_F(IdleAnimsTest, ABobbingObjectTurnsAtEachSideAndStopsOnBothAxes) {
    const auto bob = thing.Add<UIMoveAnim>();
    bob->OffsetX = 40;
    bob->StartLeft = false;
    bob->turnChangeAngle = true;
    bob->timeMin = bob->timeMax = 1;
    Start(0.5);
    // Half a second in, the object is halfway from 100 to 60, with y halfway from 50 to 75. At 2
    // seconds it is at the other side, 100 + 40 = 140, with y at 25, and Stop holds it there.
    EXPECT_TRUE(Near(thing->LocalPosition(), Vec3{80, 62.5f, 0}, 0.1f));
    EXPECT_EQ(thing->LocalAngles().y, 180);
    Run(1.5);
    bob->Stop();
    Run(1);
    EXPECT_TRUE(Near(thing->LocalPosition(), Vec3{140, 25, 0}, 0.1f));
    bob->BackDefPos();
    EXPECT_TRUE(Near(thing->LocalPosition(), Vec3{100, 50, 0}));
}

TEST_F(IdleAnimsTest, AFlipBookPlayedOnceStopsOnItsFirstFrame) {
    const auto book = thing.Add<UIFrameAnim>();
    book->imgs = {thing.Child("0"), thing.Child("1"), thing.Child("2")};
    book->autoStart = false;
    Start(1);
    book->Play1Time();
    std::string seen;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        for (const auto& page : book->imgs) {
            // A name is added only when it differs from the last one, so a page that stays for
            // several frames counts once. The result "120" means that the book went on from page 0
            // and came back to it.
            if (page->Get<AlphaGroup>()->alpha > 0 && !seen.ends_with(page->name)) seen += page->name;
        }
    }
    EXPECT_EQ(seen, "120");
}

TEST_F(IdleAnimsTest, AnEyeBlinksAndAWobbleComesAgainUntilStopped) {
    const auto eye = thing.Tinted(kWhite).Add<EyeWinkAnim>();
    eye->EditorInit();
    const auto wobble = thing.Add<UIPunchRotationAnim>();
    Start(0.3);
    EXPECT_EQ(eye->eyelid->fillAmount, 1);
    Run(5.2);
    // The lid is down at 0.3 seconds, up at 5.5 and down again at 5.9.
    EXPECT_EQ(eye->eyelid->fillAmount, 0);
    Run(0.4);
    EXPECT_EQ(eye->eyelid->fillAmount, 1);
    EXPECT_TRUE(Tween::IsAnyRunning(thing));
    wobble->Stop();
    // No tween is left once the wobble stops, so the one seen before was the wobble's.
    EXPECT_FALSE(Tween::IsAnyRunning(thing));
    EXPECT_EQ(thing->LocalAngles().z, 0);
}

TEST_F(IdleAnimsTest, ATapPutsOffTheReminder) {
    thing.Touchable().Add<Button>();
    thing.Add<UILongTimeReminder>();
    Start(3);
    finger.Tap(thing);
    Run(2.5);
    // About 5.5 seconds after the start nothing moves, because the tap began the wait anew. The
    // reminder is running about 5.2 seconds after the tap.
    EXPECT_FALSE(Tween::IsAnyRunning(thing));
    Run(2.7);
    EXPECT_TRUE(Tween::IsAnyRunning(thing));
}

TEST_F(IdleAnimsTest, ALabelFloatsUpFadesAtTheLastAndIsGone) {
    const Node label = canvas.Child("Label");
    label.Add<UIFlowWord>();
    Run(2.4);
    EXPECT_NEAR(label->LocalPosition().y, 400, 5);
    // The label has no AlphaGroup until the fade begins, so none at 2.4 seconds means that it is
    // still fully visible.
    EXPECT_FALSE(label.Get<AlphaGroup>());
    Run(0.5);
    EXPECT_LT(label.Get<AlphaGroup>()->alpha, 0.2f);
    Run(0.2);
    EXPECT_FALSE(canvas->Find("Label"));
}

TEST_F(IdleAnimsTest, DriftingPicturesAreSpreadOverOneCrossingAndComeRoundAgain) {
    const auto sky = thing.Add<AnimBG>();
    sky->items = {canvas.Child("A"), canvas.Child("B")};
    sky->startPos = canvas.Child("Start");
    sky->endPos = canvas.Child("End").At(500, 0);
    Start(6);
    EXPECT_NEAR(sky->items[0]->LocalPosition().x, 100, 2);
    // Two pictures over a crossing of 500 are 500 / 2 = 250 apart, so B is at 350 when A is at
    // 100.
    EXPECT_NEAR(sky->items[1]->LocalPosition().x, 350, 2);
}

TEST_F(IdleAnimsTest, TheBeltLaysSixSegmentsAndThenReusesTheOldest) {
    const auto belt = canvas.Add<UIBGLoopMoveBack>();
    belt->chuanSongDaiSlot = belt->chuanSongDaiDiZuoSlot = thing;
    belt->chuanSongDaiDiZuoItemPrefab = Node::Template("Segment");
    belt->diZuoXOffset = -400;
    // The last child counts as the oldest, so these two are added with the newer one first.
    thing.Child("Newer");
    const Node oldest = thing.Child("Oldest");
    Frame();
    belt->Play();
    Run(4.5);
    EXPECT_EQ(thing->ChildCount(), 6);
    EXPECT_EQ(thing->Child(0), oldest);
    // Seven offsets of -400: the segment was moved on to the seventh place and to the front of the
    // children.
    EXPECT_EQ(oldest->AnchoredPosition().x, -2800);
    // The slot went from 100 to 1900 in 4.5 seconds, which is 400 a second. The tolerance of 10
    // covers a frame's travel of about 6.7.
    EXPECT_NEAR(thing->AnchoredPosition().x, 1900, 10);
}

TEST_F(IdleAnimsTest, APupilLooksTowardsAFingerThatIsNotOnIt) {
    const Node pupil = thing.Child("Pupil");
    const auto eye = pupil.Add<EyeFollowMouse>();
    eye->xMax = 10;
    eye->yMax = 5;
    finger.Down({thing, {300, 400}});
    // The direction (300, 400) has length 500, so it becomes (0.6, 0.8); times the limits 10 and 5
    // this gives (6, 4).
    EXPECT_TRUE(Near(pupil->AnchoredPosition(), Vec2{6, 4}, 0.1f));
    // This point is so close to the pupil that it counts as on it, and the pupil keeps its place.
    finger.JumpTo({thing, {-10, 0}});
    EXPECT_TRUE(Near(pupil->AnchoredPosition(), Vec2{6, 4}, 0.1f));
    finger.Up();
    EXPECT_TRUE(Near(pupil->AnchoredPosition(), Vec2{0}));
}

TEST_F(IdleAnimsTest, ABackgroundStretchesOnlyAlongTheAxisThatGrew) {
    const auto fit = thing.Add<UIScaleWithScreen>();
    fit->scaleHeight = true;
    for (const auto& [screen, scale] : {std::pair{glm::ivec2{1680, 720}, Vec3{1.5556f, 1, 1}},
                                        std::pair{glm::ivec2{1024, 768}, Vec3{1, 1.1875f, 1}}}) {
        // The scale goes back to 1, so that the second screen is not measured on top of the first.
        thing->SetLocalScale(1);
        Screen::Resize(screen);
        fit->Resize();
        EXPECT_TRUE(Near(thing->LocalScale(), scale));
    }
}

}  // namespace
}  // namespace shop
