/*
 * Checks scrolling, sliders and automatic layout by moving a simulated finger or changing nodes,
 * running frames and reading back positions. Layouts and scroll bars catch up in a frame, so a
 * Frame call stands between such a change and the check on it. The expected numbers follow from
 * the sizes set in each scene, with 100 by 100 for a node that is given none.
 */
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "support/game_test.h"

namespace shop {
namespace {

/// A view 200 high onto content 1000 high, which starts at its top.
class ScrollViewTest : public GameTest {
protected:
    ScrollViewTest() {
        view->horizontal = false;
        // Pivot and pin are both at the top edge, so the anchored y is 0 at the start and grows to
        // 1000 - 200 = 800 at the end.
        view->content =
            node.Child("Content").Sized(200, 1000).Pivot(0.5f, 1).Pinned(content::edge::kTop, 0, 0);
        view->verticalBar = canvas.Child("Bar").At(300, 0).Add<ScrollBar>();
        Frame();
    }
    float Scrolled() const { return view->content->AnchoredPosition().y; }
    // Leaves the finger down, so the caller decides whether to rest before letting go.
    void Pull(Vec2 by) {
        finger.Down(node);
        finger.MoveTo(Spot(node, by), 0.2);
    }

    // Must stay above view, whose initialiser uses it. Both are ready before the constructor's
    // body runs.
    Node node = canvas.Child("View").Sized(200, 200).Touchable();
    Ref<ScrollView> view = node.Add<ScrollView>();
};

TEST_F(ScrollViewTest, GlidesOnAfterAFlickButNotAfterARest) {
    Pull({80, 120});
    // Resting with the finger down uses up the speed of the pull, so letting go adds no glide.
    Run(0.6);
    finger.Up();
    Run(1);
    EXPECT_NEAR(Scrolled(), 110, 11);
    EXPECT_EQ(view->content->AnchoredPosition().x, 0);

    Pull({0, 120});
    finger.Up();
    const float letGo = Scrolled();
    Run(4);
    const float rest = Scrolled();
    EXPECT_GT(rest, letGo + 150);
    Run(1);
    // Exact equality, because the glide has to come to a full stop and not just become slow.
    EXPECT_EQ(Scrolled(), rest);
}

TEST_F(ScrollViewTest, AFlickWithinOneFrameScrollsAllTheWayAndGlidesOn) {
    finger.Flick(node, Spot(node, {0, 120}));
    const float letGo = Scrolled();
    EXPECT_GE(letGo, 120);
    Run(4);
    EXPECT_GT(Scrolled(), letGo + 100);
}

TEST_F(ScrollViewTest, StretchesPastItsEndAndSpringsBackOnlyIfElastic) {
    Pull({0, -200});
    // The content gives way by less than half of the 200 pulled.
    EXPECT_LT(Scrolled(), -30);
    EXPECT_GT(Scrolled(), -100);
    finger.Up();
    Run(1);
    EXPECT_NEAR(Scrolled(), 0, 0.02);

    view->elastic = false;
    Pull({0, -200});
    EXPECT_NEAR(Scrolled(), 0, 0.02);
}

TEST_F(ScrollViewTest, DisablingItEndsTheDrag) {
    Pull({0, 60});
    const float before = Scrolled();
    view->SetEnabled(false);
    // The finger is still down here, and enabling the view again must not take the old drag up.
    view->SetEnabled(true);
    finger.MoveTo(Spot(node, {0, 200}));
    EXPECT_EQ(Scrolled(), before);
}

TEST_F(ScrollViewTest, TheBarAndTheContentFollowEachOther) {
    EXPECT_FLOAT_EQ(view->verticalBar->Value(), 1);
    view->verticalBar->SetValue(0.25f);
    Frame();
    // The bar reads 1 at the top and 0 at the bottom, so 0.25 means 0.75 * 800 = 600.
    EXPECT_NEAR(Scrolled(), 600, 0.01);
    view->SetScrollPosition({0, 0.5f});
    Frame();
    EXPECT_NEAR(view->verticalBar->Value(), 0.5f, 0.001);
}

using ControlsTest = GameTest;

TEST_F(ControlsTest, ASliderJumpsToAPressButAHeldHandleDoesNot) {
    const Node track = canvas.Child("Track").Sized(400, 80).Touchable();
    const Ref<Slider> slider = track.Add<Slider>();
    slider->maxValue = 8;
    slider->handle = track.Child("Handle").Sized(60, 60);
    Frame();
    finger.Tap(Spot(track, {100, 0}));
    // The track runs from -200 to 200, so a press at 100 is 300 / 400 of 8, which is 6. The width
    // of the handle does not shorten the way.
    EXPECT_NEAR(slider->Value(), 6, 0.01);
    EXPECT_NEAR(slider->handle->LocalPosition().x, 100, 0.1);
    // The press at 120 is on the handle, 20 right of its middle. Moving 100 left brings the handle
    // from 100 to 0 and the value to 4; a jump to the finger would give 4.4.
    finger.Drag(Spot(track, {120, 0}), Spot(track, {20, 0}));
    EXPECT_NEAR(slider->Value(), 4, 0.01);
    finger.Drag(track, Spot(track, {500, 0}));
    EXPECT_EQ(slider->Value(), 8);
}

TEST_F(ControlsTest, ARowClosesUpAndFitsWhenItsChildrenChange) {
    const Node row = canvas.Child("Row");
    const Ref<RowLayout> layout = row.Add<RowLayout>();
    layout->axis = Axis::Vertical;
    layout->padding = {0, 5};
    layout->spacing = {0, 10};
    layout->fitToChildren = true;
    const Node first = row.Child("First");
    const Node second = row.Child("Second").Sized(40, 40);
    second.Add<LayoutElement>()->preferredSize = {-1, 60};
    Frame();
    // The height is 5 + 100 + 10 + 60 + 5 = 180, where 60 is the preferred height in place of the
    // second child's own 40. The -1 asks for no width.
    EXPECT_TRUE(Near(row->Size(), {100, 180}));
    EXPECT_TRUE(Near(first->LocalPosition(), {0, 35, 0}));
    EXPECT_TRUE(Near(second->LocalPosition(), {0, -55, 0}));
    first->SetActive(false);
    Frame();
    // An inactive child takes up neither its size nor the spacing, so the second sits alone in the
    // middle.
    EXPECT_TRUE(Near(second->LocalPosition(), {0, 0, 0}));
    second.At(7, 7);
    Frame();
    EXPECT_TRUE(Near(second->AnchoredPosition(), {7, 7})) << "an unchanged row leaves animations alone";
}

TEST_F(ControlsTest, AGridWrapsAtItsWidth) {
    const Node grid = canvas.Child("Grid").Sized(320, 400);
    grid.Add<GridLayout>()->spacing = {10, 20};
    for (int i = 0; i < 4; ++i) grid.Child("Cell").Sized(5, 5);
    Frame();
    // Three cells of 100 and two gaps of 10 fill the 320 exactly, so the fourth cell wraps. Two
    // rows with a gap of 20 put the row centres at 60 and -60.
    EXPECT_TRUE(Near(grid->Child(2)->LocalPosition(), {110, 60, 0}));
    EXPECT_TRUE(Near(grid->Child(3)->LocalPosition(), {-110, -60, 0}));
    EXPECT_TRUE(Near(grid->Child(3)->Size(), {100, 100}));
}

}  // namespace
}  // namespace shop
