/*
 * Checks pictures that a brush paints on or rubs off, up to the tasks that react when one is
 * complete. BuildEasel sets up a board with its layers and a brush; PaintRows carries the brush
 * across at chosen heights. Strokes change the layer's picture, and a check measures how much of
 * it is done and finishes it once. Other tests cover picture sizes, restarting, the delay between
 * checks, leaving the scene, and switching between stacked coats.
 */
#include "content/kit/controls.h"
#include "interaction/paint/paint_tasks.h"
#include "interaction/steps/follow_mouse.h"
#include "support/game_test.h"

namespace shop {
namespace {

// Side of the layers both in canvas units and in pixels, so a board point (x, y) is pixel (x +
// 100, y + 100): (0, 50) becomes (100, 150).
constexpr int kSide = 200;
constexpr Pixel kRed{255, 0, 0, 255};

/// Red in its upper half only.
Picture HalfRed() {
    // Bitmap pixels are stored from the top row down, so filling the first half colours the upper
    // one. Pixels read from a Picture count y from the bottom, which puts the red at y = 100 to
    // 199.
    Bitmap bitmap(kSide, kSide);
    std::fill_n(bitmap.pixels.begin(), kSide * kSide / 2, kRed);
    return Picture::FromBitmap(std::move(bitmap));
}

/// A board to paint on, and a brush that follows the finger.
class PaintTest : public GameTest {
protected:
    // The callback runs before the brush exists, so whatever needs the brush has to be connected
    // after this returns.
    void BuildEasel(const std::function<void()>& describeLayers) {
        Build([&] {
            content::AddProgressBar(canvas);
            board = canvas.Child("Board").At(100, 50);
            // Reaches 20 units past the layer on each side, so strokes that end at its edge are
            // still on the board.
            board.Add<BoxCollider>()->size = Vec2{kSide + 40};
            board.Add<TriggerActivation>();
            describeLayers();

            brush = canvas.Child("Holder").At(-400, 0).Child("Brush").Touchable();
            brush.Add<UIInteractiveManager>();
            const auto follow = brush.Child("Follow").Add<FollowMouse>();
            follow->followStartType = FollowStartType::ClickStart;
            follow->NotCancel = follow->isTriggerCheck = follow->positionResetWhenUntouch = true;
        });
    }
    template <class T>
    Ref<T> Layer(bool reveals = true) {
        // With reveals the layer starts hidden and is painted on; without it the layer starts
        // visible and is rubbed off.
        const Ref<T> layer = board.Child("Layer").Sized(kSide, kSide).Add<T>();
        layer->width = layer->height = kSide;
        layer->originTexture = HalfRed();
        layer->Hide2Display = reveals;
        return layer;
    }
    /// Picks the brush up and draws it across the board at each height.
    void PaintRows(std::initializer_list<float> heights) {
        finger.Down(brush);
        for (const float y : heights) {
            finger.JumpTo(Spot(board, {-100, y}));
            finger.MoveTo(Spot(board, {100, y}));
        }
        finger.Up();
        // Long enough for a check that was put off by the interval to run before the caller looks.
        Run(0.5);
    }

    Node board;
    Node brush;
    int finishes = 0;
};

TEST_F(PaintTest, APictureIsPaintedOnOrRubbedOffAndFinishesOnce) {
    for (const bool reveals : {true, false}) {
        SCOPED_TRACE(reveals);
        finishes = 0;
        Ref<ImageChange> picture;
        BuildEasel([&] {
            picture = Layer<ImageChange>(reveals);
            picture->finEvent.Bind(Counting(finishes));
            picture->Object()->Add<ImageChangeCompletion>();
        });
        // This is pixel row 40. The brush reaches about 30 pixels, up to row 70, and so touches
        // only the transparent half, which does not count towards completion.
        PaintRows({-60});
        EXPECT_EQ(picture->completion, 0);
        // Pixel row 125: the brush covers the red from row 100 to about 155, roughly half of it.
        PaintRows({25});
        EXPECT_NEAR(picture->completion, 0.45, 0.15);
        EXPECT_EQ(picture->IsEmpty(100, 125), !reveals);
        EXPECT_EQ(picture->IsEmpty(100, 190), reveals);
        EXPECT_TRUE(ProgressBar::Instance()->isShowing);

        // Both heights are painted twice to show that strokes after the finish do not raise the
        // event again.
        PaintRows({60, 90, 60, 90});
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(picture->IsEmpty(0, 199), !reveals);
        // The source is transparent here, so this pixel is empty whether the picture was painted
        // on or rubbed off.
        EXPECT_TRUE(picture->IsEmpty(100, 50));
        EXPECT_EQ(picture->Object()->Get<Image>()->picture, picture->map);
        EXPECT_FALSE(ProgressBar::Instance()->isShowing);
    }
}

TEST_F(PaintTest, AStrokeChangesOnlyItsDiscOfTheShownPicture) {
    Ref<ImageChange> picture;
    BuildEasel([&] { picture = Layer<ImageChange>(); });
    // Taken before the stroke, so the checks below also show that the stroke changes this same
    // picture in place.
    const Picture shown = picture->Object()->Get<Image>()->picture;
    finger.Down(brush);
    finger.JumpTo(Spot(board, {0, 50}));
    // The disc has a radius of 30 pixels around (100, 150). The last point is 18 across and 24 up,
    // exactly 30 away, and is painted, while the points 30 away straight to the right and straight
    // down are not.
    for (const auto& [x, y] : {std::pair{100, 150}, {129, 150}, {100, 121}, {118, 174}}) {
        EXPECT_EQ(ToPixel(shown.GetPixel(x, y)), kRed) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{130, 150}, {100, 120}, {122, 172}}) {
        // Unpainted parts of the red half keep a faint alpha of about 0.025 rather than none.
        EXPECT_NEAR(shown.GetPixel(x, y).a, 0.025, 0.003) << x << ", " << y;
    }
}

TEST_F(PaintTest, APictureOfAnotherSizeIsShownFromTheBottomLeft) {
    for (const auto& [width, height] : {std::pair{kSide, kSide}, {150, 250}, {250, 150}}) {
        SCOPED_TRACE(Format("{} by {}", width, height));
        Bitmap ramp(width, height);
        for (int row = 0; row < height; ++row) {
            // Each pixel carries its own column and row as colour, so any shift shows up. Sides of
            // at most 250 keep both within a byte.
            for (int x = 0; x < width; ++x) ramp.At(x, row) = {std::uint8_t(x), std::uint8_t(row), 9, 255};
        }
        Ref<ImageChange> picture;
        BuildEasel([&] {
            picture = Layer<ImageChange>();
            picture->originTexture = Picture::FromBitmap(std::move(ramp));
        });
        picture->DisplayOriginColor();
        int wrong = 0;
        // Compares the whole layer. For the picture that is 150 wide, columns from 150 on read
        // past its edge, and the layer must agree with what that read gives.
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                wrong += picture->GetPixel(x, y) != picture->originTexture.GetPixel(x, y);
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(PaintTest, StrokesOnAFinishedPictureLeaveItsMaskUntilItStartsOver) {
    Ref<ImageChange> picture;
    BuildEasel([&] { picture = Layer<ImageChange>(); });
    PaintRows({25, 60, 90});
    // The rest of the test means nothing unless these strokes have finished the picture.
    ASSERT_TRUE(picture->isFinish);
    const Picture finished = picture->map;
    PaintRows({60});
    EXPECT_EQ(picture->map, finished);

    picture->Init();
    // This pixel was painted above, so finding it empty shows that the mask has been cleared.
    EXPECT_TRUE(picture->IsEmpty(100, 150));
    EXPECT_EQ(picture->Object()->Get<Image>()->picture, picture->map);
}

TEST_F(PaintTest, ABlankPictureCountsAsComplete) {
    BuildEasel([&] {
        const auto picture = Layer<ImageChange>();
        // The bitmap is left unfilled, so there is nothing to paint and the first stroke already
        // finishes the picture.
        picture->originTexture = Picture::FromBitmap({kSide, kSide});
        picture->finEvent.Bind(Counting(finishes));
    });
    PaintRows({0});
    EXPECT_EQ(finishes, 1);
}

TEST_F(PaintTest, AStrokeThatEndsThePaintingJustAfterACheckFinishesItOnceTheIntervalIsOver) {
    Ref<ImageChange> picture;
    BuildEasel([&] {
        picture = Layer<ImageChange>();
        picture->finEvent.Bind(Counting(finishes));
    });
    PaintRows({25, 60});
    // Checks right now, so that the interval before the next check begins here. The strokes below
    // run without any time passing and fall inside it.
    picture->FinishCheck();
    ASSERT_LT(picture->completion, picture->completionStandard);

    // The last of the picture, in one quick stroke, whose check falls within the interval.
    for (float x = -100; x <= 100; x += 20)
        picture->DisplayOriginColor(board->Position() + Vec3{x, 90, 0} * Screen::kWorldPerCanvasUnit, brush);
    // With no more strokes to come, the finish has to come from the postponed check, due between
    // 0.15 and 0.25 seconds from here.
    Run(0.15);
    EXPECT_EQ(finishes, 0);
    Run(0.1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(picture->completion, 1);
}

TEST_F(PaintTest, TheSceneCanBeLeftWithACheckPending) {
    BuildEasel([&] { Layer<ImageChange>()->finEvent.Bind(Counting(finishes)); });
    finger.Down(brush);
    finger.JumpTo(board);
    // Leaves the scene while the stroke's check may still be waiting; it must not report to the
    // old counter afterwards.
    Build([] {});
    finger.Circle(canvas, 50, 1);
    EXPECT_EQ(finishes, 0);
}

TEST_F(PaintTest, APlainLayerPaintedFullOrRubbedAwayMovesTheBrushOn) {
    for (const bool reveals : {true, false}) {
        SCOPED_TRACE(reveals);
        finishes = 0;
        Ref<ImageChange2> layer;
        Ref<BrushChangeImage> task;
        BuildEasel([&] {
            layer = Layer<ImageChange2>(reveals);
            task = canvas.Child("Task").Add<BrushChangeImage>();
            task->ImageTrigger = layer->Object();
            task->StartBtn = canvas.Child("Start").Add<UIInteractiveManager>()->Object();
            task->finEvent.Bind(Counting(finishes));
        });
        // Set only now because the brush is created after the callback has run.
        task->BrushDragItem = brush;
        PaintRows({-80, -40});
        // Heights -80 and -40 are pixel rows 20 and 60, which together cover rows 0 to about 90 of
        // 200, or 0.45. This kind of layer counts its whole square, not just the red half.
        EXPECT_NEAR(layer->completion, 0.44, 0.05);
        PaintRows({0, 40, 80, 0});
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(layer->GetPixel(199, 199).a, reveals ? 1 : 0);
        EXPECT_TRUE(brush.Get<UIInteractiveManager>()->isFinish);
    }
}

TEST_F(PaintTest, ChoosingAnotherCoatCompletesTheBegunOneBeneathIt) {
    Ref<MulImageChangeCreater> coats;
    int newStarts = 0;
    BuildEasel([&] {
        coats = canvas.Child("Coats").Add<MulImageChangeCreater>();
        for (const float x : {-200.0f, 0.0f, 200.0f}) {
            coats->imageSelectArray.push_back(canvas.Child("Pot").At(x, -250).Touchable());
            coats->imageDisplayArray.push_back(Layer<ImageChange2>());
        }
        coats->startNewEvent.Bind(Counting(newStarts));
        coats->completionEvent.Bind(Counting(finishes));
    });
    const auto& layers = coats->imageDisplayArray;
    finger.Tap(coats->imageSelectArray[2]);
    PaintRows({0});
    finger.Tap(coats->imageSelectArray[0]);
    finger.Tap(coats->imageSelectArray[0]);
    // Three taps raise the event only once, so tapping the coat that is already chosen must not
    // count as a new start.
    EXPECT_EQ(newStarts, 1);
    // The chosen coat becomes the board's last child, which puts it above the others; the coat
    // that was never chosen stays inactive.
    EXPECT_EQ(board->Children().back(), layers[0]->Object());
    EXPECT_FALSE(layers[1]->Object()->IsActive());

    PaintRows({-80, -40, 0, 40, 80, 0});
    EXPECT_EQ(finishes, 1);
    // This coat received a single stroke, so it can be complete only because choosing another one
    // filled in the rest.
    EXPECT_EQ(layers[2]->completion, 1);
}

}  // namespace
}  // namespace shop
