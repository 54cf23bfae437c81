/*
 * Tests gliding and jumping between a view's normal and zoomed states.
 */
#include "ui/scale_controller.h"

#include "support/game_test.h"

namespace shop {
namespace {

using ScaleControllerTest = GameTest;

TEST_F(ScaleControllerTest, GlidesOnlyWhatDiffersBetweenItsStates) {
    const Node view = canvas.Child("View").At(5, 5);
    const Ref<ScaleController> zoom = view.Add<ScaleController>();
    zoom->ToZoom();
    // Both states are equal by default, so there is nothing to glide.
    EXPECT_FALSE(Tween::IsAnyRunning(view));

    zoom->zoomScale = Vec3{2};
    zoom->ToZoom();
    Run(1.1);
    EXPECT_TRUE(Near(view->LocalScale(), Vec3{2}));
    EXPECT_TRUE(Near(view->AnchoredPosition(), {5, 5}));

    zoom->zoomPos = {100, -50, 0};
    zoom->ToZoomImmediate();
    EXPECT_TRUE(Near(view->AnchoredPosition(), {100, -50}));
    zoom->ToNormal();
    Run(1.1);
    EXPECT_TRUE(Near(view->LocalScale(), Vec3{1}));
    // The positions of the two states now differ, so the view goes to the normal state's (0, 0)
    // and not back to the (5, 5) it was placed at.
    EXPECT_TRUE(Near(view->AnchoredPosition(), {0, 0}));
}

}  // namespace
}  // namespace shop
