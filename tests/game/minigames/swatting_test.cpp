/*
 * Swats flies and ghosts with a dragged swatter and checks scoring, the number of creatures in
 * flight and the moment each game ends. Both games share AddGame for the swatter, end counter,
 * progress bar and feedback, and AddCreature for a moving part with its path and target. Flies are
 * placed by the test itself, whereas StartGhosts supplies a pattern ghost and lets the game fill
 * ghostParent over time.
 */
#include "content/kit/controls.h"
#include "content/kit/feedback.h"
#include "content/kit/swatter.h"
#include "game/minigames/cleaning/fly_game.h"
#include "game/minigames/ghosts/ghost_game.h"
#include "support/game_test.h"

namespace shop {
namespace {

class SwattingTest : public GameTest {
protected:
    template <class Game>
    Ref<Game> AddGame() {
        const Node root = canvas.Layer("Game");
        const Ref<Game> game = root.Add<Game>();
        content::AddSwatter(root, game, {500, -250});
        game->finEvent.Bind(Counting(finished));
        content::AddProgressBar(canvas);
        content::AddFeedback(canvas);
        return game;
    }

    template <class Creature>
    static Ref<Creature> AddCreature(Node root) {
        const Ref<Creature> creature = root.Add<Creature>();
        // The moving part is a child, so the creature's root stays where it was placed.
        creature->moveItem = root.Child("moveItem");
        creature->movePath = creature->moveItem->template Add<UIMovePath>();
        content::AddSwatTarget(creature->moveItem);
        return creature;
    }

    void StartGhosts(bool teaching) {
        Build([&] {
            ghosts = AddGame<GhostGame>();
            ghosts->isTeaching = teaching;
            const Node root = ghosts->Object();
            ghosts->startPosArray = {root.Child("Start").At(-600, 200)};
            ghosts->endPosArray = {root.Child("End").At(600, 200)};
            ghosts->ghostParent = root.Child("Ghosts");
            // The inactive parent keeps the pattern itself from flying; the ghosts in play are
            // looked up under ghostParent.
            ghosts->ghostPrefabsTran = root.Child("Kinds").Inactive();
            const Node kind = Node(ghosts->ghostPrefabsTran).Child("Ghost");
            const Ref<GhostItemCtrl> ghost = AddCreature<GhostItemCtrl>(kind);
            ghost->display = ghost->before = kind.Child("Display");
        });
        ghosts->Play();
    }

    // Takes the first in child order, so after some time it can be a different ghost than before.
    Ref<GhostItemCtrl> FirstGhost() const { return ghosts->ghostParent->GetInChildren<GhostItemCtrl>(); }

    Ref<GhostGame> ghosts;
    int finished = 0;
};

TEST_F(SwattingTest, OneSweepSwatsFlyAfterFlyAndTheGameEndsOnceAtItsScore) {
    Ref<CangYingGame> game;
    Build([&] {
        game = AddGame<CangYingGame>();
        // Three flies against a score of 2: the last swat still sounds, but must not end the game
        // again.
        game->scoreMax = 2;
        Refs<SceneObject> targets;
        for (const float x : {300.0f, 0.0f, -300.0f}) {
            const Node root = Node(game->Object()).Child("Fly").At(x, 100);
            game->cangYingItems.push_back(AddCreature<CangYingItem>(root));
            targets.push_back(root->Find("moveItem/Target"));
        }
        // The swatter can be given its targets only once every fly has been built.
        game->dragItem->ChangeTarget(targets);
    });
    game->Play();
    Run(1.7);

    // The finger stays down across the loop, so one drag has to hit several targets.
    finger.Down(game->dragItem->Object());
    for (const Ref<CangYingItem>& fly : game->cangYingItems) {
        // Holds on the third pass too, 0.7 seconds after the swat that reaches scoreMax, so the
        // end comes with a delay.
        EXPECT_EQ(finished, 0);
        finger.MoveTo(fly->moveItem);
        Run(0.7);
    }
    finger.Up();
    Run(4);
    EXPECT_EQ(TimesPlayed("苍蝇拍"), 3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(game->dragItem) << "The swatter must not go down with a fly";
}

TEST_F(SwattingTest, GhostsThatGetAwayDoNotScoreAndNoMoreThanFourFlyAtOnce) {
    StartGhosts(false);
    Run(1);
    const Ref<GhostItemCtrl> first = FirstGhost();
    Run(8.5);
    EXPECT_EQ(ghosts->ghostParent->ChildCount(), 4);
    Run(1);
    // A Ref turns false once its object is destroyed, which is how the test sees that the ghost
    // has gone.
    EXPECT_FALSE(first);

    const Ref<GhostItemCtrl> attacker = FirstGhost();
    attacker->Attack();
    finger.Drag(ghosts->dragItem->Object(), attacker->moveItem, 0.05);
    // A ghost that is already attacking cannot be swatted; it disappears later without adding to
    // the score.
    EXPECT_FALSE(attacker->isDead);
    Run(2.7);
    EXPECT_FALSE(attacker);
    EXPECT_EQ(ghosts->score, 0);
}

TEST_F(SwattingTest, TheLessonSlowsTimeUntilTheFirstSwing) {
    StartGhosts(true);
    Run(20);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f);
    finger.Drag(ghosts->dragItem->Object(), FirstGhost()->moveItem);
    // The swing must restore the time scale, or the rest of the game would crawl at a thousandth
    // of its speed.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ghosts->isTeaching);
}

TEST_F(SwattingTest, TheGhostGameEndsOnlyWhenTheLastGhostHasGone) {
    StartGhosts(false);
    ghosts->scoreMax = 1;
    Run(3);
    finger.Drag(ghosts->dragItem->Object(), FirstGhost()->moveItem, 0.05);
    Run(2);
    EXPECT_EQ(ghosts->score, 1);
    EXPECT_EQ(finished, 0);
    // The score is reached, but other ghosts are still flying. They leave after roughly ten
    // seconds, so twelve are enough.
    Run(12);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace shop
