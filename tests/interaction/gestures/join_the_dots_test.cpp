/*
 * Checks lines that are filled by carrying a pen from dot to dot, and a cable image stretched
 * between two points. The fixture lays out one row of dots per requested count, hands the pen to
 * the manager and starts it. The manager takes the lines in turn, sends the pen home after the
 * last one and raises its finish event. A line keeps its progress when the finger lifts.
 */
#include "interaction/gestures/join_the_dots.h"

#include "content/kit/draggable.h"
#include "interaction/gestures/draw_line_manager.h"
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

class JoinTheDotsTest : public GameTest {
protected:
    /// A line for each count, one below the other.
    void BuildLines(const std::vector<int>& dotCounts) {
        // Since y is lowered before use, the rows stand at 50, -100 and -250. Each call appends to
        // lines, so a test should build only once.
        Build([&] {
            const Node board = canvas.Child("Board");
            float y = 200;
            for (const int dots : dotCounts) {
                const Node row = board.Child("Line").At(0, y -= 150);
                lines.push_back(row.Add<DragDrawLine>());
                // The ink belongs to the board, not the row, so that the row's children are the
                // dots alone and Reach can address them by index.
                lines.back()->lineImg = board.Child("Ink").Add<Image>();
                for (int i = 0; i < dots; ++i) AddDot(row.Child("Dot").At(150 * static_cast<float>(i), 0));
            }
            pen = content::MakeDraggable(canvas.Child("Cup").At(-400, 200).Child("Pen"));
            manager = board.Add<DragDrawLineManager>();
            manager->dragItem = pen;
            manager->finEvent.Bind(Counting(finished));
        });
        manager->Play();
        Run(0.2);
    }

    static void AddDot(Node node) {
        node.Add<ViewItemDisplay>();
        const Ref<DrawPointAnim> dot = node.Add<DrawPointAnim>();
        dot->frameGO = node.Child("Frame");
        dot->numTxt = node.Label("Number", "", 30).Get<Text>();
    }

    // The pen has to be held already. The pause gives the dot time to register and the line time
    // to fill.
    void Reach(int line, int dot) {
        finger.JumpTo(lines[line]->Object()->Child(dot));
        Run(0.25);
    }

    Refs<DragDrawLine> lines;
    Ref<DragItem> pen;
    Ref<DragDrawLineManager> manager;
    int finished = 0;
};

TEST_F(JoinTheDotsTest, LinesFillInTurnAndThePenFliesHome) {
    BuildLines({3, 0, 1});
    EXPECT_EQ(lines[0]->drawPointAnims[2]->numTxt->text, "3");
    // The second round shows that Play resets the lines and that each round finishes exactly once.
    for (int round = 1; round <= 2; ++round) {
        finger.Down(pen->Object());
        for (int dot = 0; dot < 3; ++dot) {
            EXPECT_TRUE(lines[0]->drawPointAnims[dot]->frameGO->IsActiveSelf());
            Reach(0, dot);
            // The fill is the share of gaps covered: with three dots it reads 0, 0.5 and 1. A line
            // with a single dot has no gap and is full at once.
            EXPECT_FLOAT_EQ(lines[0]->lineImg->fillAmount, 0.5f * static_cast<float>(dot));
        }
        EXPECT_EQ(finished, round - 1);
        Reach(2, 0);
        EXPECT_EQ(lines[2]->lineImg->fillAmount, 1);
        EXPECT_EQ(finished, round);
        Run(0.3);
        EXPECT_TRUE(Near(pen->Object()->Position(), Vec3{-4, 2, 0})) << "though the finger is still down";
        finger.Up();
        Run(1);
        manager->Play();
        Run(0.2);
    }
}

TEST_F(JoinTheDotsTest, ALineIsTakenUpAgainAfterLettingGoAndCanBeLeft) {
    BuildLines({2, 2});
    // The dots are touched last first, in two separate drags, and the line still finishes.
    for (int dot : {1, 0}) {
        finger.Down(pen->Object());
        Reach(0, dot);
        finger.Up();
        Run(0.3);
    }
    EXPECT_TRUE(lines[0]->IsFinish());
    finger.Down(pen->Object());
    Reach(1, 0);
    EXPECT_EQ(lines[1]->count, 1);

    Build([] {});
    finger.Up();
    Run(1);
    EXPECT_EQ(finished, 0);
}

TEST_F(JoinTheDotsTest, ACableStretchesBetweenItsEnds) {
    Ref<DrawLineManager> cable;
    Build([&] {
        cable = canvas.Add<DrawLineManager>();
        cable->image = canvas.Child("Cable").Sized(12, 1);
        cable->startPos = canvas.Child("Start").At(100, 0);
        cable->endPos = canvas.Child("End").At(230, 0);
    });
    EXPECT_FALSE(cable->image->IsActive());
    cable->Show();
    Frame();
    // The ends are 130 apart with their middle at (100 + 230) / 2 = 165. The image's length comes
    // out 30 shorter than that distance, its width stays 12, and its up axis is turned along the
    // line.
    EXPECT_TRUE(Near(cable->image->Size(), Vec2{12, 100}));
    EXPECT_TRUE(Near(cable->image->AnchoredPosition(), Vec2{165, 0}));
    EXPECT_TRUE(Near(cable->image->Up(), Vec3{1, 0, 0}));
}

}  // namespace
}  // namespace shop
