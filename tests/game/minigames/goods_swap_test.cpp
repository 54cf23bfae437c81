/*
 * Plays the two stages of the goods swap: stale pieces are dragged from the shelf into the trash
 * can, then fresh ones from the basket rows back to the emptied places. BuildShelf wires a small
 * scene by hand, with either stage switched off on request, and ThrowAllAway and PutAllBack act as
 * the player. The stages follow each other after animations, so the tests let time run between
 * them, and `finished` counts how often the game reports its end.
 */
#include <algorithm>

#include "content/kit/feedback.h"
#include "game/minigames/goods_swap/replenishment_game2.h"
#include "platform/ui/slider.h"
#include "support/game_test.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

class GoodsSwapTest : public GameTest {
protected:
    void BuildShelf(const std::vector<std::string>& goods, bool moveOut = true, bool moveIn = true) {
        Build([&] {
            game = canvas.Child("Swap").Add<ReplenishmentGame2>();
            game->isMoveOut = moveOut;
            game->isMoveIn = moveIn;
            game->finEvent.Bind(Counting(finished));
            const Node shelf = canvas.Child("Shelf").At(0, 150);
            game->targetParent = shelf;
            float x = -500;
            // The step is added before use, so the first place is at x -380 and the next at -260.
            // Equal names are allowed and share one basket row.
            for (const std::string& name : goods) AddPlace(shelf.Child(name).At(x += 120, 0).Scaled(0.8f));
            AddTrashCan();
            AddBasket();
            AddBar(canvas.Child("Bar"));
            content::AddFeedback(canvas);
        });
        // The game sets itself up during this frame; the rows it has made by then can be moved in
        // the loop below, to x -50, 100 and so on.
        Frame();
        // The fixture has no list layout.
        float x = -200;
        for (const auto& row : game->dragSlotList) Node(row->Object()).At(x += 150, 0);
    }

    static void AddPlace(Node node) {
        const auto place = node.Add<ReplenishmentGoodsItem>();
        place->imageOld = node.Child("Stale").Inactive();
        place->imageNew = node.Child("Fresh");
    }

    static void AddBar(Node node) {
        node.Add<ViewItemDisplay>();
        const auto bar = node.Add<ProgressBar>();
        bar->IsInstance = true;
        bar->slider = node.Add<Slider>();
    }

    void AddTrashCan() {
        const Node node = canvas.Child("TrashCan").At(450, -200);
        game->laJiTongTarget = node;
        game->laJiTongView = node.Add<ViewItemDisplay>();
        const auto can = node.Add<LaJiTongAnim2>();
        // Slot and end position are the same node, so a piece ends its fall where it is kept.
        can->slot = can->endPos = node.Child("Inside");
        can->startPos = node.Child("Mouth").At(0, 100);
    }

    void AddBasket() {
        game->content = canvas.Child("Basket").At(-300, -200);
        game->lanZiView = game->content->Add<ViewItemDisplay>();
        const Node node = Node::Template("Row");
        const auto row = node.Add<RequirementDisplayItem2>();
        row->imageSlot = node.Child("Picture");
        row->dragSlot = node.Child("Pieces");
        row->numTxt = node.Label("Number", "", 30).Get<Text>();
        row->mark = node.Child("Tick");
        game->itemPrefab = node;
    }

    void ThrowAllAway() {
        // No time passes between the drags, so the can has to accept a piece while earlier ones
        // are still on their way.
        for (const auto& piece : game->oldDragItems) {
            EXPECT_TRUE(piece->Get<ReplenishmentGoodsItem>()->imageOld->IsActive());
            finger.Drag(piece, game->laJiTongTarget);
        }
    }

    /// Takes whichever piece is on top of each row.
    void PutAllBack() {
        for (const auto& row : game->dragSlotList) {
            // The row's own number drops with each piece put back, so it is compared with this
            // separate countdown: from 2 it must read 1, then 0.
            for (int left = row->num; left > 0; --left) {
                const Ref<SceneObject> piece = Pointer::PressTargetAt(Spot(row->dragSlot).Pixel());
                const Ref<SceneObject> place = piece->Get<DragItem>()->targetTrans().at(0);
                finger.Drag(piece, place);
                Run(0.3);
                EXPECT_TRUE(Near(piece->Position(), place->Position()));
                // The places are scaled to 0.8, so a piece has to take on the size of its place as
                // well as the position.
                EXPECT_TRUE(Near(piece->WorldScale(), place->WorldScale(), 1e-5f));
                EXPECT_EQ(row->num, left - 1);
            }
        }
    }

    Ref<ReplenishmentGame2> game;
    int finished = 0;
};

TEST_F(GoodsSwapTest, StaleGoodsGoInTheCanAndFreshOnesTakeTheirPlaces) {
    BuildShelf({"苹果", "苹果", "梨"});
    // A frame has already run in BuildShelf; Init called after it must still give three places and
    // two rows, one per kind.
    game->Init();
    ASSERT_EQ(game->scoreMax, 3);
    ASSERT_EQ(game->dragSlotList.size(), 2u);
    for (const auto& row : game->dragSlotList) EXPECT_EQ(row->numTxt->text, row->key == "梨" ? "X1" : "X2");

    game->Play();
    Run(0.9);
    // A drop outside the can must not cost the piece: ThrowAllAway picks the same one up again and
    // expects it to look stale.
    finger.Drag(game->oldDragItems[0], canvas);
    Run(0.3);
    ThrowAllAway();
    // The basket must not come in at once; it is needed only after the can has dealt with the last
    // piece.
    EXPECT_FALSE(game->lanZiView->isShowing());
    Run(3.5);
    EXPECT_EQ(game->moveOutScore, 3);
    EXPECT_FALSE(ProgressBar::Instance()->isShowing);

    PutAllBack();
    EXPECT_EQ(finished, 0);
    Run(1.2);
    EXPECT_EQ(finished, 1);
}

TEST_F(GoodsSwapTest, EitherStageCanBeLeftOutAndAtMostFourPlacesAreChosen) {
    for (const auto& [moveOut, moveIn] : {std::pair{true, false}, {false, true}, {false, false}}) {
        // The counter belongs to the fixture and outlives the rebuilt scene, so it starts over for
        // each combination.
        finished = 0;
        BuildShelf({"a", "b", "c", "d", "e", "f"}, moveOut, moveIn);
        // Of six places, the two without an AlphaGroup are those not chosen, which leaves four in
        // play.
        EXPECT_EQ(std::ranges::count_if(game->allTargets,
                                        [](auto place) { return !place->Get(AlphaGroup::kType); }),
                  2);
        game->Play();
        Run(0.9);
        // With both stages off nothing is left to do, so the game has to finish by itself within
        // this time.
        EXPECT_EQ(finished, moveOut || moveIn ? 0 : 1);
        if (moveOut) ThrowAllAway();
        if (moveIn) PutAllBack();
        Run(2.6);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(GoodsSwapTest, TheSceneCanBeLeftWhileAPieceFalls) {
    BuildShelf({"梨"}, true, false);
    game->Play();
    Run(0.9);
    ThrowAllAway();
    // Replaces the scene while the throw is still being animated. The end must then not be
    // reported, even long after the fall would be over.
    Build([] {});
    Run(4);
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace shop
