/*
 * Runs the goods-swapping stages in small scenes built by hand: two games that carry new goods
 * from a basket to their places, and two that throw stale goods into a trash can. The fixture's
 * builders add the feedback and progress bar, wire the game's end event to a shared counter and
 * attach the basket or can. Each test then plays the game, waits 0.9 seconds for it to get ready
 * and drags goods about, checking that the end comes once and not too early.
 */
#include "content/kit/controls.h"
#include "content/kit/draggable.h"
#include "content/kit/feedback.h"
#include "content/kit/goods_swap.h"
#include "game/minigames/goods_swap/move_in_games.h"
#include "game/minigames/goods_swap/move_out_games.h"
#include "support/game_test.h"

namespace shop {
namespace {

class SwapStagesTest : public GameTest {
protected:
    template <class Game>
    Ref<Game> AddGame() {
        content::AddFeedback(canvas);
        content::AddProgressBar(canvas);
        const Ref<Game> game = canvas.Child("Game").Add<Game>();
        // The counter is not reset here, so a test that builds more than one game has to clear it
        // itself.
        game->finEvent.Bind(Counting(finished));
        return game;
    }

    template <class Game>
    Ref<Game> AddMoveIn() {
        const Ref<Game> game = AddGame<Game>();
        game->content = canvas.Child("Basket").At(0, -200);
        // The type of game depends on the template parameter, so the keyword template is needed
        // for Add to parse.
        game->lanZiView = game->content->template Add<ViewItemDisplay>();
        return game;
    }

    Ref<LaJiTongAnim> AddTrashCan(Ref<MoveOutGame> game) {
        const auto can = canvas.Child("TrashCan").Add<LaJiTongAnim>();
        // Two pieces fill the can.
        can->scoreMax = 2;
        game->moveTarget = can->Object();
        game->laJiTongView = content::DressTrashCan(can);
        return can;
    }

    Ref<OldGoodsItem> AddStale(float x) {
        const Node node = canvas.Child("Stale").At(x, 100);
        // A child without art comes first, while the outline is later expected on the second, so
        // an item cannot simply take its first child.
        node.Child("NoPicture");
        node.Art("Picture", "goods/stale/梨");
        return node.Add<OldGoodsItem>();
    }

    int finished = 0;
};

TEST_F(SwapStagesTest, TheBasketIsNotEmptyWhileItsLastItemIsCarriedAndEndsTheGameOnce) {
    // The last item is dropped at once, and then after being held for four seconds, during which
    // the basket must not leave.
    for (const double dawdle : {0.0, 4.0}) {
        finished = 0;
        Ref<NewGoodsMoveInGame> game;
        Build([&] {
            game = AddMoveIn<NewGoodsMoveInGame>();
            // Places and goods are listed in opposite order, so pairing them by index would fail:
            // dragItems[0] is the apple and belongs to targets[1].
            game->targets = {canvas.Child("pear").At(200, 200), canvas.Child("apple").At(-200, 200)};
            game->dragItems = {content::MakeDraggable(Node(game->content).Child("apple").At(-100, 0)),
                               content::MakeDraggable(Node(game->content).Child("pear").At(100, 0))};
        });
        game->Play();
        Run(0.9);
        EXPECT_EQ(game->targets[0]->Get<AlphaGroup>()->alpha, 0);
        finger.Drag(game->dragItems[0]->Object(), game->targets[1]);
        finger.Down(game->dragItems[1]->Object());
        Run(dawdle);
        EXPECT_TRUE(game->lanZiView->isShowing());
        finger.MoveTo(game->targets[0]);
        finger.Up();
        Run(3);
        EXPECT_TRUE(Near(game->dragItems[1]->Object()->Position(), game->targets[0]->Position()));
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(SwapStagesTest, AtMostEightPlacesAreCopiedIntoTheBasketAndTheLastPlacementEndsTheGame) {
    // Each pair holds the places on the shelf and the pieces expected in the basket; ten places
    // are cut to eight.
    for (const auto& [places, chosen] : {std::pair{3, 3}, {10, 8}}) {
        finished = 0;
        Ref<NewGoodsMoveInGame2> game;
        Build([&, count = places] {
            game = AddMoveIn<NewGoodsMoveInGame2>();
            const Node shelf = canvas.Child("Shelf").At(-550, 150);
            for (int i = 0; i < count; ++i)
                shelf.Child("Place").At(120.0f * static_cast<float>(i), 0).Add<NewGoodsItem>();
            game->targetParent = shelf;
        });
        game->Init();
        game->Play();
        Run(0.9);
        ASSERT_EQ(game->content->ChildCount(), chosen);
        // Counting down from the last child keeps the index valid whether or not placed pieces
        // leave the basket.
        for (int left = chosen; left > 0; --left) {
            // Checked before each drag, so an end raised by any placement but the last is caught.
            EXPECT_EQ(finished, 0);
            const Ref<SceneObject> piece = game->content->Child(left - 1);
            EXPECT_EQ(piece->Get<AlphaGroup>()->alpha, 1);
            finger.Drag(piece, piece->Get<DragItem>()->targetTrans().at(0));
            Run(2.8);
        }
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(SwapStagesTest, AFullTrashCanEndsTheGameOnceHoweverMuchMoreIsThrown) {
    Ref<OldGoodsMoveOutGame> game;
    Build([&] {
        game = AddGame<OldGoodsMoveOutGame>();
        for (const float x : {-200.0f, 0.0f, 200.0f})
            game->dragItems.push_back(content::MakeDraggable(AddStale(x)->Object()));
        AddTrashCan(game);
    });
    const auto outline = game->dragItems[0]->Object()->Find("Picture")->Get<Outline>();
    EXPECT_FALSE(outline->IsEnabled());
    game->Play();
    Run(0.9);
    EXPECT_TRUE(outline->IsEnabled());

    finger.Drag(game->dragItems[0]->Object(), game->moveTarget);
    Run(3);
    // One piece out of a scoreMax of 2 gives 0.5.
    EXPECT_FLOAT_EQ(ProgressBar::Instance()->slider->Value(), 0.5f);
    EXPECT_EQ(finished, 0);
    // The second and third pieces follow without a pause, so one more arrives than the can needs,
    // and the end must still be counted once.
    for (const int index : {1, 2}) finger.Drag(game->dragItems[index]->Object(), game->moveTarget);
    Run(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ProgressBar::Instance()->isShowing);
}

TEST_F(SwapStagesTest, TheSecondMoveOutGameMakesItsGoodsDraggableAndIsEndedByItsScene) {
    Ref<OldGoodsMoveOutGame2> game;
    Build([&] {
        game = AddGame<OldGoodsMoveOutGame2>();
        // These goods are not passed through MakeDraggable, so the drags below work only if the
        // game has done it.
        game->oldGoodsItems = {AddStale(-200), AddStale(0)};
        // This game does not end by itself: the can's event has to be bound to Finish, with the
        // game given as the owner of the callback.
        AddTrashCan(game)->finEvent.Bind({game, [game] { game->Finish(); }});
    });
    game->Play();
    Run(0.9);
    for (const auto& goods : game->oldGoodsItems) finger.Drag(goods->Object(), game->moveTarget);
    Run(3);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace shop
