/*
 * Calls the shared interface helpers directly on one touchable item and samples alpha, position,
 * angle and size while their tweens run. The sample times are picked so that the direction and
 * pace of a motion show, not just its end.
 */
#include "ui/my_ugui.h"

#include "support/game_test.h"

namespace shop {
namespace {

class MyUGUITest : public GameTest {
protected:
    float Alpha() const { return item->GetOrAdd<AlphaGroup>()->alpha; }

    // The base fixture is constructed before this member, so canvas is ready for use here.
    Node item = canvas.Child("Item").Touchable();
};

TEST_F(MyUGUITest, TouchesFollowAFadeAtOnce) {
    const Vec2 pixel = Spot(item).Pixel();
    // A duration below zero applies the value at once and gives no tween. The target alpha decides
    // about touches: 0.49 blocks them, 0.5 lets them through.
    EXPECT_FALSE(MyUGUI::FadeWithRay(item, 0.49f, -0.005f));
    EXPECT_FLOAT_EQ(Alpha(), 0.49f);
    EXPECT_FALSE(Pointer::TopmostAt(pixel));
    EXPECT_TRUE(MyUGUI::FadeWithRay(item, 0.5f, 0.3f));
    // No time has passed and the fade has barely begun, so touches follow its target, not the
    // present alpha.
    EXPECT_EQ(Pointer::TopmostAt(pixel), item);
}

TEST_F(MyUGUITest, ASlideFadesInItsLastQuarter) {
    MyUGUI::AnchorMoveToWithFade(item, {0, -50}, 2);
    // The slide is even: 1.4 of 2 s covers 35 of 50 units. The fade waits until 1.5 s.
    Run(1.4);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(Near(item->AnchoredPosition(), Vec2{0, -35}, 0.5f));
    Run(0.65);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(MyUGUITest, ALongTurnGoesTheWholeWayRound) {
    item.Turned(10);
    // Two full turns in 2 s make 360 degrees a second. From 10 the angle reaches -80 after a
    // quarter second, 90 short of -170, which is the same as 190. The quarter-step checks prove
    // the direction, as half turns look alike both ways.
    MyUGUI::RotateAdd(item, {0, 0, -720}, 2);
    for (const float expected : {190.0f, 10.0f, 190.0f, 10.0f}) {
        Run(0.25);
        EXPECT_NEAR(AngleBetween(item->Angles().z, expected), -90, 0.1f);
        Run(0.25);
        EXPECT_NEAR(AngleBetween(item->Angles().z, expected), 0, 0.1f);
    }
    MyUGUI::Rotate(item, Vec3{0}, 0.5f);
    Run(0.6);
    EXPECT_NEAR(item->Angles().z, 10, 0.1f) << "a turn by nothing leaves it as it stands";
}

TEST_F(MyUGUITest, QuickBouncesDoNotChangeTheSizeForGood) {
    MyUGUI::ScaleAndFade(item, true, 1, Easing::Linear);
    for (int i = 0; i < 3; ++i) {
        Run(0.1);
        MyUGUI::Spring(item, 0.3f);
    }
    // Only 0.9 s have passed, less than the growth's own second, so the full size comes from the
    // bounces, which aim at 1 and not at the size they interrupt.
    Run(0.6);
    EXPECT_TRUE(Near(item->LocalScale(), Vec3{1}));
}

TEST_F(MyUGUITest, StretchingLeavesTheChildrenWhereTheyWere) {
    const Node child = item.At(100, 50).Child("Child").At(10, 10);
    const Vec3 before = child->Position();
    // The item moves from (100, 50) to cover the canvas, and its child must be shifted back by as
    // much.
    MyUGUI::ToFullScreen(item);
    EXPECT_TRUE(Near(item->Size(), canvas->Size()));
    EXPECT_TRUE(Near(child->Position(), before));
}

}  // namespace
}  // namespace shop
