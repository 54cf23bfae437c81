/*
 * Tests two progress bars by letting game time pass and reading the slider, fill or marker at
 * chosen moments. The first bar comes from the kit; the second is wired by hand, with a marker and
 * a change event. Both tests show a bar at zero, fill it, and hide it in the middle of a fill.
 */
#include "ui/progress_bar.h"

#include "content/kit/controls.h"
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

using ProgressBarTest = GameTest;

TEST_F(ProgressBarTest, ShowsOnceFillsEvenlyAndStopsWhereItIsHidden) {
    Build([&] { content::AddProgressBar(canvas); });
    const Ref<ProgressBar> bar = ProgressBar::Instance();
    const Ref<ViewItemDisplay> panel = bar->Object()->Get<ViewItemDisplay>();
    int panelMoves = 0;
    panel->finishDelegate.Add(Counting(panelMoves));

    bar->Hide(false);
    bar->ShowWithZero();
    bar->UpdateValue(1, 1);
    Run(0.25);
    EXPECT_NEAR(bar->slider->Value(), 0.25, 0.02);
    // Showing at zero again drops the fill in progress, and the panel, already up, does not move a
    // second time.
    bar->ShowWithZero();
    Run(2);
    EXPECT_EQ(bar->slider->Value(), 0);
    EXPECT_EQ(panelMoves, 1);

    bar->UpdateValue(0.5f, 0.2f);
    Run(0.1);
    bar->Hide(false);
    Run(1.2);
    // Half of a 0.2 s fill to 0.5 gives 0.25, and hiding leaves it there.
    EXPECT_NEAR(bar->slider->Value(), 0.25, 0.05);
    EXPECT_FALSE(panel->isShowing());

    bar->Show(2.0f);
    Run(1.9);
    EXPECT_TRUE(panel->isShowing());
    Run(0.2);
    EXPECT_GT(bar->slider->Value(), 0.98);
    EXPECT_FALSE(panel->isShowing());
}

TEST_F(ProgressBarTest, TheMarkerRidesBetweenItsMarksAndChangesAreReportedSparingly) {
    Ref<ProgressBar2> bar;
    int changes = 0;
    Build([&] {
        const Node root = canvas.Child("Bar");
        root.Add<ViewItemDisplay>();
        bar = root.Add<ProgressBar2>();
        bar->display = root.Add<ProgressBarDisplay>();
        bar->display->fill = root.Child("Fill").Add<Image>();
        bar->headImg = root.Child("Head");
        bar->headImgStartPos = root.Child("Start").At(-200, 0);
        bar->headImgEndPos = root.Child("End").At(200, 0).Turned(90).Scaled(2);
        bar->valueChangeEvent.Bind(Counting(changes));
    });
    const Ref<Image> fill = bar->display->fill;
    bar->ShowWithZero();
    EXPECT_EQ(fill->fillAmount, 0);
    for (const float value : {0.25f, 0.5f, 0.75f}) {
        bar->UpdateValue(value, 0.1f);
        Run(0.15);
    }
    Run(1);
    // Three updates in 0.45 s raise a single change.
    EXPECT_EQ(changes, 1);
    // At 0.75 the head stands at -200 + 0.75 * 400 = 100 canvas units, which is 1 in world units.
    EXPECT_TRUE(Near(bar->headImg->Position(), {1, 0, 0}));

    bar->ShowWithZero();
    EXPECT_TRUE(Near(bar->headImg->Position(), {-2, 0, 0}));
    bar->UpdateValue(1, 1);
    bar->Hide(false);
    Run(1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.75f);
}

}  // namespace
}  // namespace shop
