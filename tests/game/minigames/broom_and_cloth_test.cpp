/*
 * Tests the broom and the cloth on small canvases built by the tests themselves instead of on
 * whole scenes. The helpers add a spot of dirt and a draggable tool that acts on its targets. Two
 * kinds of spot are covered: one that wipes itself clean over time once the cloth arrives, and one
 * that needs movements of the finger. For the second kind, StartRubbing builds a game of two spots
 * sharing one cloth and one progress bar, and the counters for movements and endings live in the
 * fixture.
 */
#include "content/kit/controls.h"
#include "content/kit/draggable.h"
#include "content/kit/emitters.h"
#include "content/kit/feedback.h"
#include "game/minigames/cleaning/broom.h"
#include "game/minigames/cleaning/cloth.h"
#include "support/game_test.h"

namespace shop {
namespace {

class BroomAndClothTest : public GameTest {
protected:
    // Sets up the parts that both kinds of spot share. The dirt starts fully opaque, and AlphaOf
    // reads how much of it is left.
    template <class Dirt>
    static Ref<Dirt> AddSpot(Node node) {
        const Ref<Dirt> spot = node.Add<Dirt>();
        spot->slot = node.Child("Slot");
        spot->display = node.Child("Dirt").Faded(1);
        spot->movePath = node.Add<UIMovePath>();
        spot->liZi = content::AddStream(node, content::Particles::Foam);
        return spot;
    }

    void AddTool(const Refs<SceneObject>& targets) {
        content::AddFeedback(canvas);
        tool = content::Draggable(canvas, "Tool", "props/cloth", {450, -200}, targets);
        tool->AutoPlay = true;
    }

    /// A game of two spots, with the cloth on the first and the finger still down.
    Ref<MaBuGame> StartRubbing() {
        Ref<MaBuGame> game;
        Build([&] {
            const Node root = canvas.Child("Game");
            const Refs<SceneObject> spots{root.Child("A").At(-300, 100), root.Child("B").At(200, 100)};
            for (const Node node : spots) {
                const auto spot = AddSpot<MaBuCaAnim2>(node);
                spot->touchPad = node.Child("Pad").Sized(200, 200).Touchable().Add<MyTouchPad>();
                // The pads of both spots add to the same counter, so a test that reads it must
                // know which spot is being rubbed.
                spot->touchPad->touchEvent.Bind(Counting(movements));
                spot->guideView = node.Child("Hint").Add<ViewItemDisplay>();
            }
            AddTool(spots);
            content::AddProgressBar(canvas);
            game = root.Add<MaBuGame>();
            game->maBu = tool;
            game->finEvent.Bind(Counting(finished));
        });
        game->Play();
        finger.Down(tool->Object());
        // The finger is not lifted after this, so the same touch that brought the cloth goes on to
        // rub. A test that wants a new touch has to lift it first.
        finger.JumpTo(game->maBuCaAnim2s[0]->Object());
        Run(0.4);
        return game;
    }

    static float AlphaOf(Ref<SceneObject> object) { return object->Get<AlphaGroup>()->alpha; }

    Ref<DragItem> tool;
    int movements = 0;
    int finished = 0;
};

TEST_F(BroomAndClothTest, TheBroomMakesFourStrokesWithOrWithoutADustpanAndGoesHome) {
    for (const bool furnished : {true, false}) {
        Ref<SaoBaAnim> heap;
        Build([&] {
            const Node node = canvas.Child("Heap");
            heap = node.Add<SaoBaAnim>();
            heap->saoBaRotateSlot = node.Child("Holder");
            heap->saoBaLiZi = content::AddPuff(node, content::Particles::Dust);
            heap->lajiArray = {node.Child("Peel").Faded(1)};
            // In the second round the dustpan and the end positions stay unset, and the broom must
            // do its work without them.
            if (furnished) {
                heap->boQi = canvas.Child("Dustpan");
                heap->boQiPos = heap->saoBaPos = node.Child("End").At(150, 0);
            }
            AddTool({node});
        });
        // Sounds add up over both rounds, so the strokes are counted from here.
        const int strokesBefore = TimesPlayed("shua");
        finger.Drag(tool->Object(), heap->Object());
        Run(0.5);
        // Half a second in, the dirt is untouched. By 2.7 seconds the four strokes are over, the
        // dirt has gone and the tool is back at its local origin.
        EXPECT_EQ(AlphaOf(heap->lajiArray[0]), 1);
        EXPECT_FALSE(tool->isFinish);
        Run(2.2);
        EXPECT_EQ(TimesPlayed("shua") - strokesBefore, 4);
        EXPECT_EQ(AlphaOf(heap->lajiArray[0]), 0);
        EXPECT_TRUE(tool->isFinish);
        EXPECT_TRUE(Near(tool->Object()->LocalPosition(), Vec3{0}));
        // The positions compared below exist only in the furnished round.
        if (!furnished) continue;
        EXPECT_TRUE(Near(heap->boQi->Position(), heap->boQiPos->Position()));
        EXPECT_TRUE(Near(heap->saoBaRotateSlot->Position(), heap->saoBaPos->Position()));
    }
}

TEST_F(BroomAndClothTest, TheTimedSpotEndsOnlyThroughItsCloth) {
    Ref<MaBuCaAnim> spot;
    Build([&] {
        spot = AddSpot<MaBuCaAnim>(canvas.Child("Spot"));
        spot->finEvent.Bind(Counting(finished));
        AddTool({spot->Object()});
    });
    finger.Drag(tool->Object(), spot->Object());
    // The spot is still busy after 2.5 seconds and done by 5.1.
    Run(2.5);
    EXPECT_FALSE(tool->isFinish);
    Run(2.6);
    EXPECT_TRUE(tool->isFinish);
    EXPECT_EQ(AlphaOf(spot->display), 0);
    EXPECT_EQ(TimesPlayed("shua"), 3);
    EXPECT_FALSE(spot->liZi->Object()->IsActive());
    // The end is reported by the tool's isFinish. The spot's own event stays silent, so a game
    // must not wait for it.
    EXPECT_EQ(finished, 0);
}

TEST_F(BroomAndClothTest, ASpotTakesThirtyMovementsOfTheFingerThatBroughtTheCloth) {
    const auto spot = StartRubbing()->maBuCaAnim2s[0];
    while (movements < 27) finger.Circle(spot->Object(), 50, 0.1);
    Run(0.1);
    EXPECT_TRUE(spot->guideView->isShowing());
    // After 27 of 30 movements the value is 0.9 and the dirt should be near 0.1. The fade may
    // trail by one movement, which is the tolerance of 1/30.
    EXPECT_NEAR(AlphaOf(spot->display), 1 - spot->value, 1 / 30.0f);  // Within a movement.
    finger.Circle(spot->Object(), 50, 3);
    // Three more seconds of circling give far more movement than was needed, yet the count stops
    // at exactly 30.
    EXPECT_EQ(movements, 30);
    EXPECT_FALSE(spot->guideView->isShowing());
    EXPECT_NEAR(AlphaOf(spot->display), 0, 0.001f);
    // One finished spot of two fills half the bar, and the game goes on.
    EXPECT_NEAR(ProgressBar::Instance()->slider->Value(), 0.5f, 0.011f);
    EXPECT_EQ(finished, 0);
}

TEST_F(BroomAndClothTest, TheLastMovementWipesTheSpotCleanHoweverFastTheMovementsCome) {
    const auto spot = StartRubbing()->maBuCaAnim2s[0];
    // All within the time of one fade, so that only the first and the last may fade the dirt.
    while (spot->value < 1) spot->ValueAdd();
    // No time passed during the loop, so the fades can only run now. The last one must win over
    // the first, or some dirt would stay visible.
    Run(0.2);
    EXPECT_NEAR(AlphaOf(spot->display), 1 - spot->value, 0.001f);
}

TEST_F(BroomAndClothTest, OnlyTheSpotWithTheClothCanBeRubbedAndTheLastEndsTheGameOnce) {
    const auto game = StartRubbing();
    // Lifts the finger left down by StartRubbing, then touches the spot itself and not the cloth,
    // so rubbing works only where the cloth already lies.
    const auto rub = [&](int index) {
        finger.Up();
        Run(0.4);
        finger.Down(game->maBuCaAnim2s[index]->Object());
        finger.Circle(game->maBuCaAnim2s[index]->Object(), 50, 5);
        finger.Up();
        Run(0.4);
    };
    // The cloth is on spot 0, so five seconds of rubbing spot 1 must bring next to nothing.
    rub(1);
    EXPECT_LT(game->lastValue, 0.05f);
    rub(0);
    finger.Drag(tool->Object(), game->maBuCaAnim2s[1]->Object());
    // Bringing the cloth to the last spot does not end the game; rubbing it does, and once.
    EXPECT_EQ(finished, 0);
    rub(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ProgressBar::Instance()->isShowing);
}

}  // namespace
}  // namespace shop
