/*
 * Checks a grid that shows a thousand items with a handful of cells, by dragging, jumping, gliding
 * and changing its data. Each cell is named after the number it shows, so a test can tell from the
 * name whether a reused cell was filled again. Each test builds its own scene through `BuildGrid`,
 * which also replaces `grid`.
 */
#include "platform/ui/recycling_grid.h"

#include <numeric>

#include "support/game_test.h"

namespace shop {
namespace {

/// Names each cell after its number.
class NumberGrid : public Extends<NumberGrid, GridAdapter<int>> {
    void Fill(Ref<SceneObject> cell, int index) override { cell->name = std::to_string(Data[index]); }
};

class RecyclingGridTest : public GameTest {
protected:
    /// A thousand numbers, three abreast, of which two and a half rows are in view.
    void BuildGrid(bool vertical = true) {
        Build([&] {
            const Node view =
                canvas.Child("Grid").Sized(vertical ? Vec2{300, 250} : Vec2{250, 300}).Touchable();
            grid = view.Add<NumberGrid>();
            grid->content = view.Child("Content");
            grid->cellPrefab = Node::Template("Cell");
            grid->vertical = vertical;
            grid->horizontal = !vertical;
            grid->Data.resize(1000);
            std::iota(grid->Data.begin(), grid->Data.end(), 0);
        });
    }

    Ref<NumberGrid> grid;
};

TEST_F(RecyclingGridTest, AFewCellsServeAnyNumberOfItems) {
    for (const bool vertical : {true, false}) {
        BuildGrid(vertical);
        // A cell is 100 wide and high. In a view of 300 by 250 the first centre is at -150 + 50 =
        // -100 and 125 - 50 = 75.
        EXPECT_TRUE(Near(grid->CellAt(0)->Position(), vertical ? Vec3{-1, 0.75f, 0} : Vec3{-0.75f, 1, 0}));
        const Vec2 reach = vertical ? Vec2{0, 110} : Vec2{-110, 0};
        for (int swipe = 0; swipe < 3; ++swipe)
            finger.Drag({grid->Object(), -reach}, {grid->Object(), reach});
        EXPECT_FALSE(grid->CellAt(0));

        grid->ScrollTo(999);
        EXPECT_EQ(grid->CellAt(999)->name, "999");
        // 999 is 333 * 3, so the last item stands alone at the start of its row, which rests on
        // the far edge.
        EXPECT_TRUE(Near(grid->CellAt(999)->Position(), vertical ? Vec3{-1, -0.75f, 0} : Vec3{0.75f, 1, 0}));
        // Two and a half rows can overlap four rows at most, which makes 4 * 3 = 12 cells.
        EXPECT_LE(grid->content->ChildCount(), 12);
    }
}

TEST_F(RecyclingGridTest, ChangedDataShowsAtOnceEvenFromTheFarEnd) {
    BuildGrid();
    grid->ScrollTo(999);
    // The count runs past the end and is cut short, leaving 0 and 1. Adding 77 at place 1 then
    // gives 0, 77, 1, so three cells stay active.
    grid->RemoveItemsFrom(2, 5000);
    grid->AddItemsAt(1, {77});
    EXPECT_EQ(grid->CellAt(1)->name, "77");
    EXPECT_EQ(grid->CellAt(2)->name, "1");
    EXPECT_EQ(std::ranges::count_if(grid->content->Children(), [](auto cell) { return cell->IsActive(); }),
              3);
}

TEST_F(RecyclingGridTest, AGlideGivesWayOnlyToAnOverrideOrAFinger) {
    BuildGrid();
    grid->SmoothScrollTo(300, 1);
    // Ignored, because a glide is already under way and this one does not ask to override it.
    grid->SmoothScrollTo(600, 1);
    Run(1.1);
    EXPECT_TRUE(grid->CellAt(300));

    grid->SmoothScrollTo(0, 1);
    grid->SmoothScrollTo(600, 1, true);
    Run(1.1);
    EXPECT_TRUE(grid->CellAt(600));

    grid->SmoothScrollTo(0, 5);
    // The finger ends the glide for good. Even after its full five seconds the first cell is not
    // reached.
    finger.Drag(grid->Object(), {grid->Object(), {0, 60}});
    Run(5);
    EXPECT_FALSE(grid->CellAt(0));
}

}  // namespace
}  // namespace shop
