/*
 * Drives turning controls with a simulated finger and checks the angles, progress and finish
 * signals that result. Scenes are put together inside Build, a control that has Play is started
 * after that, and then the finger presses, circles and lifts. BuildScrew leaves its nodes in the
 * fixture, so they belong to the latest scene built.
 */
#include "content/kit/controls.h"
#include "interaction/turning/rotate_btn.h"
#include "interaction/turning/rotating_touch_control.h"
#include "support/game_test.h"

namespace shop {
namespace {

class TurningTest : public GameTest {
protected:
    void BuildScrew() {
        Build([&] {
            content::AddProgressBar(canvas);
            area = canvas.Child("Area").Sized(300, 300).Touchable();
            screw = area.Add<RotatingTouchControl>();
            screw->rotateItem = canvas.Child("Screw");
            screw->finEvent.Bind(Counting(finishes));
        });
        screw->Play();
    }

    Node area;
    Ref<RotatingTouchControl> screw;
    // BuildScrew does not reset this, so it adds up over the scenes that one test builds.
    int finishes = 0;
};

TEST_F(TurningTest, AKnobStaysOnItsCircleAndReportsItsAngleFromBelow) {
    Ref<RotateBtn> knob;
    Build([&] {
        knob = canvas.Child("Knob").At(0, -100).Touchable().Add<RotateBtn>();
        knob->Center = canvas.Child("Centre");
    });
    // Angles count from straight down and grow towards the right, so right is 90 and up is -180.
    // The finger goes 250 out, yet the knob stays at distance 1.
    for (const auto& [towards, angle] :
         {std::pair{Vec2{1, 0}, 90}, {{-1, 0}, -90}, {{0, 1}, -180}, {{0, -1}, 0}}) {
        finger.Drag(knob->Object(), Spot(canvas, towards * 250.0f));
        EXPECT_NEAR(knob->angle, angle, 0.01);
        EXPECT_TRUE(Near(Vec2{knob->Object()->Position()}, towards));
        EXPECT_TRUE(Near(Vec2{knob->Object()->Up()}, towards));
    }
    // On the centre itself the finger gives no direction, and the knob must still keep its
    // distance.
    finger.Drag(knob->Object(), knob->Center);
    EXPECT_NEAR(glm::length(knob->Object()->Position()), 1, 0.001);
}

TEST_F(TurningTest, AScrewKeepsItsProgressWhenLetGoAndFinishesOnce) {
    BuildScrew();
    finger.Down(area);
    finger.Circle(area, 80, 0.5);
    finger.Up();
    const float begun = screw->completion;
    Run(2);
    EXPECT_NEAR(begun, 0.45, 0.1);
    EXPECT_EQ(screw->completion, begun);
    EXPECT_LT(AngleBetween(0, screw->rotateItem->Angles().z), -20);
    EXPECT_TRUE(ProgressBar::Instance()->isShowing);

    finger.Down(area);
    // Half a second gave about 0.45, so the rest takes some 0.6 seconds and the finger circles on
    // long after the finish.
    finger.Circle(area, 80, 3);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(ProgressBar::Instance()->isShowing);
}

TEST_F(TurningTest, TheSceneCanBeLeftWhileTurning) {
    // At about 0.9 a second, 0.5 seconds falls short and 1.2 just completes the screw, hence one
    // finish over both rounds.
    for (const double seconds : {0.5, 1.2}) {
        BuildScrew();
        finger.Down(area);
        finger.Circle(area, 80, seconds);
        Build([] {});
        finger.Circle(canvas, 80, 1);
        finger.Up();
    }
    EXPECT_EQ(finishes, 1);
}

TEST_F(TurningTest, StirringCountsOnlyTurnsOfTheHandle) {
    Ref<RotatingTouchControl2> bowl;
    Build([&] {
        bowl = canvas.Child("Bowl").Add<RotatingTouchControl2>();
        bowl->touchArea = area = canvas.Child("Area").Sized(300, 300).Touchable();
        bowl->touchRotate = canvas.Child("Handle");
        bowl->guideArrow = canvas.Child("Arrow");
    });
    EXPECT_FALSE(area->IsActive());
    bowl->Play();
    // A stroke straight outwards changes the distance but not the angle.
    finger.Drag(Spot(area, {0, 40}), Spot(area, {0, 140}), 1);
    Run(0.6);
    EXPECT_EQ(bowl->completion, 0);
    EXPECT_EQ(bowl->guideArrow->Get<AlphaGroup>()->alpha, 1);

    finger.Down(Spot(area, {100, 0}));
    finger.Circle(area, 100, 3);
    EXPECT_TRUE(bowl->isFinish);
    EXPECT_EQ(TimesLogged("RotateOneTime"), 10);
    EXPECT_FALSE(area->IsActive());
}

}  // namespace
}  // namespace shop
