/*
 * Plays three cleaning jobs in their real scenes: setting up fallen shelves, stacking baskets and
 * rubbing dirt away with a series of tools. Each fixture opens its scene, finds the game object
 * and offers helpers that move the finger as a child would. The tests then step the clock in short
 * runs, because what matters is the order and timing of steps: when the next shelf is offered,
 * when the job reports its end and when the bar leaves.
 */
#include "game/minigames/cleaning/area_cleaning.h"

#include "content/opening_day.h"
#include "game/hall/chores.h"
#include "game/minigames/cleaning/warehouse.h"
#include "interaction/rubbing/rub_task.h"
#include "support/game_test.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

class SeasoningTest : public GameTest {
protected:
    SeasoningTest() {
        OpenScene("调料", "QingJie");
        game = Scene::Find<TiaoLiaoQingJieGame>();
    }

    void Lift(int shelf) {
        // Draws the finger through the shelf's buttons in their listed order.
        const Ref<ArrowOrbitBtn> slide = game->btns.at(shelf);
        finger.Trace({slide->btns.begin(), slide->btns.end()}, 0.04);
    }
    bool Offers(int shelf) const { return game->btns.at(shelf)->Object()->Get<AlphaGroup>()->blocksTouches; }
    // A shelf stands upright when its local angles are all zero.
    bool StandsUp(int shelf) const { return Near(game->huoJias.at(shelf)->LocalAngles(), Vec3{0}); }

    Ref<TiaoLiaoQingJieGame> game;
};

TEST_F(SeasoningTest, TheShelvesStandUpInTurnAndAMissingZoomIsSkipped) {
    // The object is kept before its controller is cleared, so that its scale can still be read
    // later. It must stay at 1, while the first spill shrinks to 0.
    const Ref<SceneObject> middleSpill = game->scaleControllers.at(1)->Object();
    game->scaleControllers[1] = {};
    Run(1.5);
    EXPECT_TRUE(Offers(0));
    EXPECT_FALSE(Offers(1));

    Lift(0);
    // Shelf 0 is up after 0.6 seconds, but shelf 1 takes touches only by 1.2 seconds.
    Run(0.6);
    EXPECT_TRUE(StandsUp(0));
    EXPECT_FALSE(StandsUp(1));
    EXPECT_FALSE(Offers(1)) << "The next shelf waits a second";
    Run(0.6);
    EXPECT_TRUE(Offers(1));
    EXPECT_TRUE(Near(game->scaleControllers[0]->Object()->LocalScale(), Vec3{0}, 0.2f));

    Lift(1);
    Run(1.2);
    EXPECT_TRUE(StandsUp(1));
    EXPECT_TRUE(Near(middleSpill->LocalScale(), Vec3{1}));
    // The bin waits for the third shelf; two are not enough.
    EXPECT_FALSE(game->moveInGame->laJiTongView->isShowing());

    Lift(2);
    Run(1.2);
    EXPECT_TRUE(StandsUp(2));
    EXPECT_TRUE(game->moveInGame->laJiTongView->isShowing());
    EXPECT_EQ(TimesPlayed("落地"), 3);
}

/// The real hall, on a morning when the baskets are scattered.
class BasketChore : public GameTest {
protected:
    BasketChore() {
        // The chore is set before the map opens, so that the hall finds it on entry.
        content::BeginQuietMorning()->isDaSaoGouWuLan = true;
        SceneLoader::Open("Map");
        Run(2);
        game = Scene::Find<LanZiZhengLiGame>();
        game->finEvent.Add(Counting(finishes));
    }

    void Place(int basket, double seconds = 1) {
        // The drop goes to the parent of the displays, whichever basket is carried, so the finger
        // does not choose a position in the stack.
        finger.Drag(game->dragItems.at(basket)->Object(), game->displays[0]->Parent());
        Run(seconds);
    }
    bool Shown(int display) const { return game->displays.at(display)->Get<AlphaGroup>()->alpha > 0.9f; }

    Ref<LanZiZhengLiGame> game;
    int finishes = 0;
};

TEST_F(BasketChore, TheStackGrowsInTheOrderOfPlacingAndEndsAtOnceWithTheLast) {
    game->Play();
    Run(1);
    // Basket 2 comes first and fills display 0, then basket 0 fills display 1. Displays follow the
    // count of baskets placed, not the basket's own number.
    Place(2);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(2));
    Place(0);
    EXPECT_EQ(game->index, 2);
    EXPECT_TRUE(Shown(1));

    Place(1);
    Place(3, 0.5);
    // The end is reported within half a second of the last basket, with four sounds so far, one
    // for each basket. The fifth follows later and does not hold up the end.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TimesPlayed("小成功"), 4);
    Run(1);
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(TimesPlayed("小成功"), 5) << "The cheer comes a second after the last basket";
}

/// The tools of a cleaning job, rubbed in turn: the hall's cloth, mop and vacuum cleaner, and the
/// warehouse's mop and vacuum cleaner.
class CleaningTools : public GameTest {
protected:
    /// Waits for the tool of `task`, rubs its dirt away and lets the bar go.
    void RubAway(Ref<DragWithFloatValue2> task) {
        // Waits at most five seconds for the tool's turn. The cap, like the one on the rubs below,
        // turns a stuck job into a failed check instead of an endless loop.
        for (int wait = 0; wait < 50 && !task->isPlaying; ++wait) Run(0.1);
        Run(1);
        const Ref<ProgressBar> bar = ProgressBar::Instance();
        EXPECT_FALSE(bar->isShowing) << task->Object()->Parent()->name
                                     << ": the bar comes with the first rub";
        finger.Down(task->DragItem);
        for (int rub = 0; rub < 80 && task->floatValue < 1; ++rub) {
            finger.Circle(task->triggerActivation, 60, 0.1);
            // The bar may lag behind the task but not run ahead of it. A bar still at 1 from the
            // previous tool would fail here on the first rubs.
            EXPECT_LE(bar->slider->Value(), task->floatValue + 0.001f);
        }
        finger.Up();
        EXPECT_GE(task->floatValue, 1);
        // A quarter of a second after the finger lifts, the bar is gone but still reads 1, so it
        // was not emptied in sight.
        Run(0.25);
        EXPECT_EQ(bar->slider->Value(), 1);
        EXPECT_FALSE(bar->isShowing) << task->Object()->Parent()->name << ": a full bar goes";
    }
};

TEST_F(CleaningTools, EachToolFillsTheBarFromEmptyAndPutsItAwayFull) {
    content::BeginQuietMorning()->isDaSaoQingJieGongJu = true;
    SceneLoader::Open("Map");
    Run(2);
    const Ref<QingJieGongJuGame> chore = Scene::Find<QingJieGongJuGame>();
    int finishes = 0;
    chore->finEvent.Add(Counting(finishes));
    chore->Play();
    // The order matters, as each tool starts playing only in its turn.
    for (const auto& task : {chore->maBu, chore->tuoBa, chore->xiChenQi}) RubAway(task);
    Run(4);
    EXPECT_EQ(finishes, 1);

    SceneLoader::Open("仓库");
    Run(0.1);
    const Ref<CangKuGameManager> warehouse = Scene::Find<CangKuGameManager>();
    for (const auto& task : {warehouse->tuoBaGame, warehouse->xiChenQiGame}) RubAway(task);
}

}  // namespace
}  // namespace shop
