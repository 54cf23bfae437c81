/*
 * Takes pouring tools through their flight in, their use and their flight out, and checks the
 * tool's place, the heap's alpha, the sounds and the number of finishes. BuildTool lays out a
 * flight with its marked places, puts the tool in the slot and adds the pour under test. A test
 * then plays either the whole flight or the pour alone, and runs the clock to just before or after
 * the moment it wants to see.
 */
#include "content/kit/feedback.h"
#include "interaction/pouring/item_fly_in_out.h"
#include "interaction/pouring/pours.h"
#include "support/game_test.h"

namespace shop {
namespace {

float AlphaOf(Ref<SceneObject> object) {
    return object->Get<AlphaGroup>()->alpha;
}

class PouringTest : public GameTest {
protected:
    /// A tool with a `Pour` that `describe` sets up.
    template <class Pour>
    Ref<Pour> BuildTool(const std::function<void(Pour&)>& describe) {
        Build([&] {
            content::AddFeedback(canvas);
            heap = canvas.Child("Heap").At(0, -200).Faded(0);
            const Node root = canvas.Child("Flight");
            flight = root.Add<ItemFlyInOut>();
            flight->startPos = flight->outPos = root.Child("Away").At(900, 0);
            flight->inPos = root.Child("In").At(400, 0);
            flight->standByPos = root.Child("StandBy");
            flight->usePos = root.Child("Use").At(-100, 100).Turned(90);
            flight->mainItemSlot = root.Child("Slot");
            flight->mainItem = tool = Node(flight->mainItemSlot).Child("Tool").Touchable();
            flight->finEvent.Bind(Counting(finishes));
            // The pour is described last, when the flight, the tool and the heap are set, so the
            // callback can use them and can also change the flight itself.
            describe(*tool.Add<Pour>());
        });
        return tool.Get<Pour>();
    }

    Ref<ItemFlyInOut> flight;
    Node tool, heap;
    int finishes = 0;
};

TEST_F(PouringTest, AToolPoursOnlyOnceItIsBroughtToItsPlaceAndThenLeaves) {
    BuildTool<DaoLiZi>([&](DaoLiZi& pour) { pour.showItem = heap; });
    EXPECT_EQ(AlphaOf(flight->Object()), 0);
    flight->Play();
    Run(1);
    // Letting go 200 above the waiting place misses the stand-by mark, so the tool has to return
    // to where it waited.
    finger.Drag(tool, Spot(flight->inPos, {0, 200}));
    Run(2);
    EXPECT_TRUE(Near(tool->Position(), flight->inPos->Position()));

    finger.Drag(tool, flight->standByPos);
    Run(2.2);
    EXPECT_TRUE(Near(tool->Position(), flight->usePos->Position()));
    EXPECT_EQ(AlphaOf(heap), 1);
    // The heap is already full here, but the finish is reported later, once the tool has had time
    // to leave.
    EXPECT_EQ(finishes, 0);
    Run(1.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TimesPlayed("倒面粉"), 1);
    EXPECT_EQ(AlphaOf(flight->Object()), 0);
}

TEST_F(PouringTest, WithoutAutoPlayItWaitsForOneTap) {
    BuildTool<DaoYeTi>([&](DaoYeTi&) { flight->ItemAutoPlay = false; });
    flight->Play();
    Run(1);
    finger.Drag(tool, flight->standByPos);
    // Three idle seconds show that being in place does not start the pour. Of the two taps that
    // follow, one may count.
    Run(3);
    EXPECT_EQ(TimesPlayed("倒牛奶"), 0);
    finger.Tap(tool);
    finger.Tap(tool);
    Run(4);
    EXPECT_EQ(TimesPlayed("倒牛奶"), 1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PouringTest, PiecesFallAndVanishWhileTheHeapAppears) {
    const auto pour = BuildTool<DaoGuTi>([&](DaoGuTi& made) {
        made.Export = tool.Child("Mouth");
        made.prefsbParent = tool.Child("Kinds").Child("Sweet")->Parent();
        made.movePos = made.showItem = heap;
    });
    // Read before anything is played: the pour has already given the flight its own playing time.
    EXPECT_FLOAT_EQ(flight->PlayingTime, 1.5f);
    pour->Play();
    Run(0.6);
    ASSERT_EQ(pour->Export->ChildCount(), 10);
    // Pieces leave one after another, so at 0.6 seconds the first has reached the heap while the
    // tenth is still at the tool.
    EXPECT_TRUE(Near(pour->Export->Child(0)->Position(), heap->Position(), 0.15f));
    EXPECT_TRUE(Near(pour->Export->Child(9)->Position(), tool->Position()));
    Run(1.2);
    EXPECT_EQ(pour->Export->ChildCount(), 0);
    EXPECT_EQ(AlphaOf(heap), 1);
}

TEST_F(PouringTest, TippedPiecesAllArriveWithinThePlayingTime) {
    const auto pour = BuildTool<DaoGuTi2>([&](DaoGuTi2& made) {
        made.moveItemParent = tool;
        made.moveTargetParent = heap;
        made.PlayingTime = 2;
        for (int i = 0; i < 3; ++i) tool.Child("Berry");
    });
    pour->Play();
    // Three berries share two seconds, about 0.67 each, so one has arrived at 0.7 and all three at
    // 2.0. An arrival shows as a new child of the heap.
    Run(0.7);
    EXPECT_EQ(heap->ChildCount(), 1);
    Run(1.3);
    EXPECT_EQ(heap->ChildCount(), 3);
}

TEST_F(PouringTest, AStreamAlwaysFallsFromTheTopAndDrainsToTheBottom) {
    const auto pour = BuildTool<DaoYeTi>([&](DaoYeTi& made) {
        made.waterOutsideImage = tool.Child("Stream").Add<Image>();
        made.pourTotalTime = 0.5f;
    });
    const Ref<Image> stream = pour->waterOutsideImage;
    // The first round leaves the stream filled from the bottom. The second fails unless Play sets
    // the fill back to the top.
    for (int round = 0; round < 2; ++round) {
        pour->Play();
        Run(0.45);
        EXPECT_EQ(stream->fillFrom, FillFrom::Top);
        EXPECT_GT(stream->fillAmount, 0.9f);
        Run(0.65);
        EXPECT_EQ(stream->fillFrom, FillFrom::Bottom);
        EXPECT_EQ(stream->fillAmount, 0);
    }
}

}  // namespace
}  // namespace shop
