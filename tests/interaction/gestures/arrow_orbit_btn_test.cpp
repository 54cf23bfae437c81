/*
 * Checks a row of arrows that the finger must trace from first to last. The tests build a slide,
 * call Play, and move the finger over its arrows; a complete trace raises the finish event, after
 * which the slide either goes away or can be traced again. Other tests cover letting go early,
 * tracing backwards, other layouts, a tool that brings up the arrows, and leaving the scene in the
 * middle of a trace.
 */
#include "content/kit/arrow_slide.h"
#include "interaction/drag/drag_item_with_arrow_btn.h"
#include "support/game_test.h"

namespace shop {
namespace {

class ArrowSlideTest : public GameTest {
protected:
    // The two end points give three arrows. With reusable set, the slide outlives its finish and
    // can be traced again.
    void BuildThreeArrows(bool reusable = false) {
        Build([&] {
            slide = content::ArrowSlide(canvas, "Slide", {{-80, 0}, {80, 0}});
            slide->destoryWhenFinish = !reusable;
            slide->finishEvent.Bind(Counting(traced));
        });
    }

    // Takes the arrows in child order, which must therefore be the order in which they are to be
    // traced.
    void TraceAll(double secondsEach = 0.15) {
        const Refs<SceneObject> arrows = slide->btnParent->Children();
        finger.Trace({arrows.begin(), arrows.end()}, secondsEach);
    }

    float Alpha(int arrow) const { return slide->btns[arrow]->Get<AlphaGroup>()->alpha; }

    Ref<ArrowOrbitBtn> slide;
    int traced = 0;
};

TEST_F(ArrowSlideTest, IsTracedOnceItIsPlayedAndThenGoesAway) {
    BuildThreeArrows();
    TraceAll();
    EXPECT_EQ(traced, 0);

    slide->Play();
    TraceAll();
    EXPECT_EQ(traced, 1);
    EXPECT_EQ(TimesPlayed("箭头音效"), 3);
    Run(0.6);
    EXPECT_FALSE(slide);
}

TEST_F(ArrowSlideTest, LettingGoEarlyOrGoingBackwardsDoesNotCount) {
    BuildThreeArrows();
    slide->Play();
    finger.Down(slide->btns[0]);
    finger.MoveTo(slide->btns[1]);
    Run(0.15);
    // The three alphas are packed into one vector: the two arrows reached are lit and the third is
    // still hidden.
    EXPECT_EQ(Vec3(Alpha(0), Alpha(1), Alpha(2)), Vec3(1, 1, 0));
    finger.Up();
    Run(0.15);
    EXPECT_EQ(Alpha(1), 0);
    const float blink = Alpha(0);
    Run(0.25);
    // The first arrow blinks between 0 and 1. Comparing with the opposite of the earlier sample
    // holds whichever phase that sample caught.
    EXPECT_EQ(Alpha(0), 1 - blink);

    finger.Tap(slide->btns[2]);
    finger.Drag(slide->btns[2], slide->btns[0]);
    EXPECT_EQ(traced, 0);
    // A run-up from beyond the first arrow, well off the line.
    finger.Drag({canvas, {-300, 90}}, {canvas, {150, 90}});
    EXPECT_EQ(traced, 1);
}

TEST_F(ArrowSlideTest, AReusableOneWorksAgainHoweverSoonItIsPlayed) {
    BuildThreeArrows(true);
    // A handler attached with Add hears only the first finish, while the bound one hears both.
    int firstOnly = 0;
    slide->finishEvent.Add(Counting(firstOnly));
    slide->Play();
    TraceAll();
    // Playing again at once does not open the slide immediately: a trace within the same second is
    // ignored. The request is kept, though, because the trace after the wait counts without
    // another Play.
    slide->Play();
    TraceAll(0.05);
    EXPECT_EQ(traced, 1) << "within a second of the last";
    Run(1);
    TraceAll();
    EXPECT_EQ(traced, 2);
    EXPECT_EQ(firstOnly, 1);
}

TEST_F(ArrowSlideTest, EveryLayoutCanBeTracedWhenPlayedInTheFrameItWasMade) {
    // Factories rather than finished slides, so that each is made right before its Play, with a
    // single frame before the tracing starts.
    const std::function<Ref<ArrowOrbitBtn>()> makers[] = {
        [&] {
            return ArrowOrbitBtn::Create({1, 1, 0}, canvas);
        },
        [&] {
            return ArrowOrbitBtn::CreateRound({-1, 0, 0}, canvas);
        },
        [&] {
            return content::ArrowSlide(canvas, "Bent", {{-200, 150}, {0, -100}, {200, 150}});
        },
        [&] {
            return content::ArrowSlide(canvas, "Corner", {{0, 200}, {0, 0}, {250, 0}});
        },
    };
    for (const auto& make : makers) {
        traced = 0;
        slide = make();
        slide->finishEvent.Add(Counting(traced));
        slide->Play();
        Frame();
        TraceAll();
        EXPECT_EQ(traced, 1) << slide->Object()->name;
        Run(1);
    }
}

TEST_F(ArrowSlideTest, AToolBringsUpItsArrowsAndGoesHomeAfterTheyAreGone) {
    Ref<DragItemWithArrowBtn> tool;
    Build([&] {
        tool = canvas.Child("Holder").At(-300, 0).Child("Tool").Touchable().Add<DragItemWithArrowBtn>();
        tool->AutoPlay = true;
        tool->btn = slide = content::ArrowSlide(canvas, "Slide", {{-80, 0}, {80, 0}});
    });
    finger.Down(tool->Object());
    // The way from -300 to 200 leads over all the arrows between -80 and 80, so one drag both
    // shows and traces them.
    finger.MoveTo({canvas, {200, 0}}, 1);
    Run(0.6);
    EXPECT_FALSE(slide);
    finger.Up();
    Run(0.3);
    EXPECT_TRUE(Near(tool->Object()->LocalPosition(), Vec3{0}));
}

TEST_F(ArrowSlideTest, TheSceneCanBeLeftHalfWay) {
    BuildThreeArrows();
    slide->Play();
    finger.Down(slide->btns[0]);
    finger.MoveTo(slide->btns[1]);
    // An empty scene replaces the slide while the finger is still down; the later movement and
    // release must not finish the old trace.
    Build([] {});
    finger.MoveTo({canvas, {200, 0}});
    finger.Up();
    Run(1);
    EXPECT_EQ(traced, 0);
}

}  // namespace
}  // namespace shop
