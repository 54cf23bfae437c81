/*
 * Checks the numbers behind panel animations: where a slide starts, which tween a step returns,
 * and how a state change combines with an item's resting values. ItemInfo holds those resting
 * values, and the UIAnimation passed with it says which of move, rotate, scale and fade take part.
 */
#include "ui/panels/ui_animation.h"

#include "support/game_test.h"
#include "ui/panels/animated_panel.h"

namespace shop {
namespace {

using UIAnimationTest = GameTest;

TEST_F(UIAnimationTest, SlidesStartAWholeScreenAway) {
    // The pivot is off centre on purpose. It adds 100 × 1 to the 1280 of the screen's width,
    // giving 1380, and 200 × 0.5 to its height of 720, giving 820.
    const Node item = canvas.Child("Item").Sized(100, 200).Pivot(1, 0.5f);
    using enum UIAnimation::Direction;
    const std::pair<UIAnimation::Direction, Vec3> cases[] = {
        {Left, {-1380, 20, 3}},   {Top, {10, 820, 3}},         {BottomRight, {1380, -820, 3}},
        {TopCenter, {0, 820, 3}}, {MiddleLeft, {-1380, 0, 3}}, {CustomPosition, {7, 8, 9}},
    };
    UIAnimation animation{UIAnimation::Type::In};
    animation.move.customPosition = {7, 8, 9};
    // Plain sides keep the resting value on the other axis, as Left keeps y at 20, while the
    // centred ones set it to 0. Only the custom position replaces z as well.
    for (const auto& [direction, expected] : cases) {
        animation.move.direction = direction;
        EXPECT_TRUE(Near(UIAnimatorSample::GetTargetPosition(item, {10, 20, 3}, animation), expected));
    }
}

TEST_F(UIAnimationTest, TheItemStepGivesTheTweenThatEndsLast) {
    const ItemInfo item{canvas.Child("Item")};
    // Nothing is enabled in this animation, so there is no tween to wait for.
    EXPECT_FALSE(AnimatedPanel::PlayAnimation(item, UIAnimation{UIAnimation::Type::In}, 0));

    const Tween last = AnimatedPanel::PlayAnimation(item, DefaultUIAnim::MoveOutAnim(), 0.5f);
    EXPECT_FLOAT_EQ(last.Delay(), 0.5f);
    EXPECT_FLOAT_EQ(last.Duration(), 1.05f);
}

TEST_F(UIAnimationTest, AChangeOfStateIsRelativeToRestAndCanBeInstant) {
    const ItemInfo item{canvas.Child("Item").At(10, 20).Scaled(2).Turned(350)};
    UIAnimation change{UIAnimation::Type::State};
    change.move.enabled = change.rotate.enabled = change.scale.enabled = change.fade.enabled = true;
    change.move.customPosition = {5, 5, 0};
    change.rotate.rotation = {0, 0, 30};
    change.scale.scale = Vec3{1};
    change.fade.alpha = 0.4f;

    // The last argument applies the change at once, so no tween comes back and the checks need no
    // Run.
    EXPECT_FALSE(AnimatedPanel::PlayAnimation(item, change, 0, true));
    EXPECT_TRUE(Near(item.go->AnchoredPosition(), {15, 25}));
    // Offsets add to rest: 350 + 30 = 380, which is 20. Scale goes from 2 to 2 + 1 = 3, while
    // alpha is taken as it is.
    EXPECT_NEAR(item.go->LocalAngles().z, 20, 0.01);
    EXPECT_TRUE(Near(item.go->LocalScale(), Vec3{3}));
    EXPECT_FLOAT_EQ(item.go->Get<AlphaGroup>()->alpha, 0.4f);
}

}  // namespace
}  // namespace shop
