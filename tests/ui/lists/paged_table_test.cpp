/*
 * Turns the pages of a table by arrow, by swipe and in an automatic run through the pages, and
 * checks the current index, the arrows' opacity and what can be touched. BuildTable fills in pages
 * and arrows first and only then calls Init, which has to find them in place. Swipe drags sideways
 * from the table: a negative distance goes to the next page, a positive one back.
 */
#include "content/kit/lists.h"
#include "support/game_test.h"

namespace shop {
namespace {

class PagedTableTest : public GameTest {
protected:
    void BuildTable(int pages) {
        Build([&] {
            table = content::MakePagedTable(canvas.Child("Table").Sized(800, 200), {0, -120});
            for (int i = 0; i < pages; ++i) content::MakeTablePage(Node(table->content).Child("Page"));
            table->leftBtn = canvas.Child("Left").At(-500, 0).Touchable().Add<Button>();
            table->rightBtn = canvas.Child("Right").At(500, 0).Touchable().Add<Button>();
        });
        table->Init();
        Frame();
    }
    void Swipe(float distance) { finger.Drag(table->Object(), Spot(table->Object(), {distance, 0}), 0.2); }
    Vec2 ArrowAlphas() const {
        return {table->leftBtn->Object()->Get<AlphaGroup>()->alpha,
                table->rightBtn->Object()->Get<AlphaGroup>()->alpha};
    }

    Ref<ScrollRectTable> table;
};

TEST_F(PagedTableTest, ArrowsTurnPagesAndFadeAtTheEnds) {
    BuildTable(3);
    finger.Tap(table->leftBtn->Object());
    EXPECT_TRUE(Near(ArrowAlphas(), {0, 1}));
    // One tap more than there are pages to turn, so the last must leave the table on index 2.
    for (int i = 0; i < 3; ++i) finger.Tap(table->rightBtn->Object());
    Run(0.6);
    EXPECT_TRUE(Near(ArrowAlphas(), {1, 0}));
    EXPECT_TRUE(Near(table->items[2]->Object()->Position(), Vec3{0}));
    EXPECT_EQ(table->indexImgs[2]->picture, table->lightImg);
    EXPECT_EQ(table->indexImgs[0]->picture, table->darkImg);

    table->lockFirstPage = true;
    // From index 2 the first tap leads to 1; the second would reach the locked first page and is
    // refused.
    for (int i = 0; i < 2; ++i) finger.Tap(table->leftBtn->Object());
    EXPECT_EQ(table->currentIndex, 1);
}

TEST_F(PagedTableTest, ASwipeTurnsOnePageAndAShortOneSpringsBack) {
    BuildTable(3);
    // Too short to turn the page, so its content must slide back to an offset of zero.
    Swipe(-50);
    Run(1);
    EXPECT_EQ(table->currentIndex, 0);
    EXPECT_TRUE(Near(table->items[0]->content->OffsetMin(), Vec2{0}, 0.1f));

    Swipe(-350);
    Run(2);
    EXPECT_EQ(table->currentIndex, 1);
    Swipe(350);
    Run(2);
    EXPECT_EQ(table->currentIndex, 0);

    table->canDragMove = false;
    Swipe(-350);
    EXPECT_EQ(table->currentIndex, 0);
}

TEST_F(PagedTableTest, APageSlidingUnderASlowFingerDoesNotTurnBack) {
    BuildTable(2);
    // The page turns while the finger is still moving, and then slides beneath it. That slide must
    // not count as a drag the other way.
    finger.Drag(table->Object(), Spot(table->Object(), {-380, 0}), 3);
    Run(1);
    EXPECT_EQ(table->currentIndex, 1);
    // The index alone could hide a turn back that was followed by another turn forward.
    EXPECT_EQ(TimesLogged("Right"), 0);
}

TEST_F(PagedTableTest, TheParadeGoesBackThroughEveryPageUntouchably) {
    BuildTable(4);
    // The last page is in place at once, with no time run.
    table->ShowAllItem();
    EXPECT_TRUE(Near(table->items[3]->Object()->Position(), Vec3{0}));
    Run(0.25);
    // Samples fall at 0.25, 0.75, 1.25 and 1.75 s, midway between the half-second turns. The first
    // page appears twice because touches stay blocked for one more step after it arrives; by 2.25
    // s they work again.
    for (const int page : {2, 1, 0, 0}) {
        EXPECT_EQ(table->currentIndex, page);
        EXPECT_FALSE(Pointer::TopmostAt({640, 360}));
        Run(0.5);
    }
    EXPECT_EQ(Pointer::TopmostAt({640, 360}), table->items[0]->Object());
}

TEST_F(PagedTableTest, TheSceneMayEndInTheMiddleOfASwipe) {
    BuildTable(2);
    finger.Down(table->Object());
    finger.MoveTo(Vec2{400, 360});
    ASSERT_EQ(table->currentIndex, 1);
    // The old table goes while the finger is still down on it. The rest of the gesture belongs to
    // no press on the new table, which must stay on its first page.
    BuildTable(2);
    finger.MoveTo(Vec2{100, 360});
    finger.Up();
    Run(1.5);
    EXPECT_EQ(table->currentIndex, 0);
}

}  // namespace
}  // namespace shop
