/*
 * Tests three small components: one that turns scales into sizes, one that hides the fill of an
 * empty slider, and one that fades sprites.
 */
#include "ui/small_utilities.h"
#include "platform/draw/renderers.h"
#include "support/game_test.h"

namespace shop {
namespace {

using SmallUtilitiesTest = GameTest;

TEST_F(SmallUtilitiesTest, BakingScalesKeepsTheLook) {
    const Node root = canvas.Child("Root").Sized(100, 50).Scaled(2);
    const Node child = root.Child("Child").At(10, 5).Sized(20, 20).Scaled(1.5f);
    const Node cover = root.Layer("Cover");
    const int siblings = canvas->ChildCount();
    root.Add<ChangeScaleScript>()->ChangeScale();
    for (const Node& node : {root, child, cover}) EXPECT_TRUE(Near(node->LocalScale(), Vec3{1}));
    EXPECT_TRUE(Near(root->Size(), {200, 100}));
    EXPECT_TRUE(Near(cover->Size(), {200, 100}));
    // The child's own scale and its parent's are both baked in: 20 * 1.5 * 2 = 60. Its position
    // takes the parent's scale alone: (10, 5) * 2 = (20, 10).
    EXPECT_TRUE(Near(child->Size(), {60, 60}));
    EXPECT_TRUE(Near(child->AnchoredPosition(), {20, 10}));
    EXPECT_EQ(root->Child(0), child);
    EXPECT_EQ(canvas->ChildCount(), siblings);

    root.Scaled(2).Get<ChangeScaleScript>()->ChangeScale2(root, {1, 0.5f, 1});
    // The given vector multiplies the root's scale: 60 * 2 * 1 = 120 wide and 60 * 2 * 0.5 = 60
    // high.
    EXPECT_TRUE(Near(child->Size(), {120, 60}));
}

TEST_F(SmallUtilitiesTest, OnlyAnEmptySliderHidesItsFill) {
    const Node bar = canvas.Child("Bar");
    const auto slider = bar.Add<Slider>();
    slider->fill = bar.Child("Fill");
    bar.Add<SliderFiller>();
    // Going back to zero shows that the fill hides again after it has once appeared.
    for (const float value : {0.0f, 0.01f, 0.0f}) {
        slider->SetValue(value);
        Frame();
        EXPECT_EQ(slider->fill->IsActive(), value > 0);
    }
}

TEST_F(SmallUtilitiesTest, ActiveSpritesFadeAndKeepTheirColour) {
    const auto shown = canvas.Child("Shown").Add<Sprite>();
    const auto off = canvas.Child("Off").Inactive().Add<Sprite>();
    shown->color = kBlack;
    const auto fader = canvas.Add<SpriteRendererShowHide>();
    fader->HideImmediately();
    EXPECT_EQ(shown->color, kClear);
    EXPECT_EQ(off->color, kWhite);
    fader->Show();
    Run(0.6);
    // An untouched sprite is white, so black here means that the sprite's own colour came back.
    EXPECT_EQ(shown->color, kBlack);
}

}  // namespace
}  // namespace shop
