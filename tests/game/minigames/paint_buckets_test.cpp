/*
 * Opens the real paint scene from the catalogue and plays it by finger: a colour is chosen, things
 * are stroked, and the game is finished with its button. PaintOn turns the state of a thing into
 * the indices of its active looks, so an empty list means unpainted and one entry means a single
 * coat.
 */
#include "game/minigames/paint_buckets/paint_bucket_game.h"
#include "interaction/hints/guide.h"
#include "platform/scene/catalog.h"
#include "support/game_test.h"

namespace shop {
namespace {

class PaintBucketsTest : public GameTest {
protected:
    void Open() {
        Scene::Replace("PaintBuckets", Catalog::Current().FindScene("PaintBuckets")->build);
        game = Scene::Find<YouQiTongGame>();
        Run(1);
    }
    /// The looks that a thing shows.
    static std::vector<int> PaintOn(std::string_view name) {
        std::vector<int> shown;
        const auto looks = Scene::FindObject(name)->Get<YouQiItem>()->colorTrans;
        for (std::size_t index = 0; index < looks.size(); ++index) {
            if (looks[index]->IsActive()) shown.push_back(static_cast<int>(index));
        }
        return shown;
    }

    Ref<YouQiTongGame> game;
};

TEST_F(PaintBucketsTest, TheChosenColourGoesOnWhatIsStrokedUntilTheGameIsFinished) {
    Open();
    int finished = 0;
    game->finEvent.Add(Counting(finished));
    const Ref<SceneObject> van = Scene::FindObject("Van");
    // No colour has been chosen yet, so the touch must leave the van bare.
    finger.Tap(van);
    EXPECT_TRUE(PaintOn("Van").empty());

    for (const int colour : {4, 1}) {
        finger.Tap(game->ColorSelectBtns[static_cast<std::size_t>(colour)]);
        finger.Down(van);
        EXPECT_TRUE(game->dragItem->IsActive());
        EXPECT_TRUE(Near(game->dragItem->Position(), van->Position(), 0.02f));
        finger.Up();
        EXPECT_FALSE(game->dragItem->IsActive());
        // Comparing the whole list also shows that colour 1 has replaced colour 4 and does not lie
        // on top of it.
        EXPECT_EQ(PaintOn("Van"), std::vector{colour});
    }

    finger.Tap(game->finBtn->Object());
    finger.Tap(game->finBtn->Object());
    // Colour 1 is still chosen at this point, so it is the finished game that must refuse the
    // paint.
    finger.Tap(Scene::FindObject("House"));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(PaintOn("House").empty());
}

TEST_F(PaintBucketsTest, HintsLeadToTheFirstPaintingAlsoAfterAnIdleVisit) {
    Open();
    // The first visit passes without a touch; the second must still start its hints from the
    // beginning.
    Open();
    const Ref<SceneObject> hand = Guide::Instance()->hand;
    EXPECT_TRUE(Near(hand->Position(), game->tiShiPos1->Position()));
    finger.Tap(game->ColorSelectBtns[0]);
    Run(2.1);
    EXPECT_TRUE(Near(hand->Position(), game->tiShiPos2->Position()));

    finger.Drag(Scene::FindObject("Van"), Scene::FindObject("Roof"));
    Run(2.1);
    EXPECT_FALSE(hand->IsActive());
    // One stroke that begins on the van and ends on the roof counts as one change.
    EXPECT_EQ(YouQiTongGame::changeColorCount(), 1);
}

}  // namespace
}  // namespace shop
