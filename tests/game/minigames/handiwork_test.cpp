/*
 * Tests the small hand-work games: cutting fruit, running levels in sequence, placing pieces,
 * rolling dough and using scissors. Most follow one pattern, where the player traces an arrow, a
 * tool then moves by itself, and finEvent fires after the last step. The fixture builds the shared
 * parts, and its Trace stroke matches the slides made by Slide as long as their parent lies at the
 * middle of the canvas. The checks are made at chosen moments, so the waits depend on the lengths
 * of the animations.
 */
#include "content/kit/arrow_slide.h"
#include "content/kit/feedback.h"
#include "content/kit/panels.h"
#include "content/kit/victory.h"
#include "content/scenes/handiwork/worktop.h"
#include "game/minigames/dough/gan_mian_ctrl.h"
#include "game/minigames/fruit_cutting/fruit_cutting.h"
#include "game/minigames/scissors/scissors.h"
#include "support/game_test.h"

namespace shop {
namespace {

using namespace content;

class HandiworkTest : public GameTest {
protected:
    // Adds the AlphaGroup where it is missing, so an object that was never faded can be asked too.
    static float Alpha(Ref<SceneObject> object) { return object->GetOrAdd<AlphaGroup>()->alpha; }

    Ref<ArrowOrbitBtn> Slide(Node parent) { return ArrowSlide(parent, "Slide", {{-100, 0}, {100, 0}}); }
    void Trace() { finger.Drag({canvas, {-100, 0}}, {canvas, {100, 0}}); }

    // Gives a fruit with one more look than it has cuts: look 0 is the whole fruit and look n + 1
    // is shown after cut n. With no cuts there is nothing to trace, and the fruit completes on its
    // own.
    Ref<Lv2QieShuiGuoItemCtrl> Fruit(Node level, int cuts) {
        const Node fruit = level.Child("Fruit");
        MakePopUp(fruit);
        const auto control = fruit.Add<Lv2QieShuiGuoItemCtrl>();
        control->dao = level.Child("Knife");
        control->defPos = level.Child("Rest").At(400, 0);
        control->DisplayArray = {fruit.Child("Whole")};
        for (int cut = 0; cut < cuts; ++cut) {
            control->DisplayArray.push_back(fruit.Child("Cut"));
            control->BtnArray.push_back(Slide(level));
            control->movePathArray.push_back(ToolPath(level, {{0, 200}, {0, -200}}, 1));
            control->movePathArray.back()->moveTran = control->dao;
        }
        return control;
    }

    int finishes = 0;
};

TEST_F(HandiworkTest, EachTraceCutsTheFruitOnceTheKnifeHasPassed) {
    Ref<Lv2QieShuiGuoItemCtrl> fruit;
    Build([&] {
        AddFeedback(canvas);
        fruit = Fruit(canvas, 2);
    });
    fruit->finEvent.Add(Counting(finishes));
    fruit->Play();
    Run(1.5);
    for (int cut = 0; cut < 2; ++cut) {
        Trace();
        Run(1.5);
        // Halfway through the wait the knife is at the lower end of its path, and the new look
        // must still be hidden. It appears once the knife has gone back to rest.
        EXPECT_TRUE(Near(fruit->dao->LocalPosition(), {0, -200, 0}, 0.1f));
        EXPECT_EQ(Alpha(fruit->DisplayArray[cut + 1]), 0);
        EXPECT_EQ(finishes, 0);
        Run(1.5);
        EXPECT_TRUE(Near(fruit->dao->Position(), fruit->defPos->Position()));
        // Compares a number with a truth value: alpha must be 1 for the look just reached and 0
        // for the other two.
        for (int look = 0; look < 3; ++look) EXPECT_EQ(Alpha(fruit->DisplayArray[look]), look == cut + 1);
    }
    EXPECT_EQ(finishes, 1);
}

TEST_F(HandiworkTest, LevelsFollowEachOtherOneAtATimeUpToTheVictory) {
    Ref<UniversalGameManager> game;
    Refs<Lv2QieShuiGuoCtrl> levels;
    Build([&] {
        AddVictoryOverlay(canvas);
        game = canvas.Add<UniversalGameManager>();
        // Pointers to the four part fields let one loop fill them while `levels` keeps the same
        // objects in playing order.
        for (auto* part : {&game->part1Ctrl, &game->part2Ctrl, &game->part3Ctrl, &game->part4Ctrl}) {
            const Node level = canvas.Child("Level");
            *part = levels.emplace_back(level.Add<Lv2QieShuiGuoCtrl>());
            (*part)->itemCtrls = {Fruit(level, 0), Fruit(level, 0)};
        }
    });
    game->finEvent.Add(Counting(finishes));
    game->Play();
    // A level lasts about 2.6 seconds here, as its two fruits need no cuts. One second in, the
    // current level must be the sole active one, and the finish must not have come, not even in
    // the fourth.
    for (const auto& current : levels) {
        Run(1);
        for (const auto& level : levels) EXPECT_EQ(level->Object()->IsActive(), level == current);
        EXPECT_EQ(finishes, 0);
        Run(1.6);
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TimesPlayed("成功通关"), 1);
}

TEST_F(HandiworkTest, PlacingEndsOnTimeWhileLatePiecesAreStillMoving) {
    const auto placing = canvas.Add<Lv2QiaoKeLiFangRuAnim>();
    for (int piece = 0; piece < 5; ++piece) {
        placing->items.push_back(canvas.Child("Piece"));
        placing->posArray.push_back(canvas.Child("Place").At(100, 0));
    }
    placing->finEvent.Add(Counting(finishes));
    placing->Play();
    // The finish has to fall between 2.4 and 2.6 seconds. At that moment the fourth piece has
    // arrived at x 100, while the fifth is still short of 95, so the end does not wait for the
    // last arrival.
    Run(2.4);
    EXPECT_EQ(finishes, 0);
    Run(0.2);
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(placing->items[3]->LocalPosition().x, 100, 0.1f);
    EXPECT_LT(placing->items[4]->LocalPosition().x, 95);
}

TEST_F(HandiworkTest, ThreeStagesOfDoughAreRolledDownAndThenUp) {
    Ref<GanMianCtrl> dough;
    Build([&] {
        AddFeedback(canvas);
        // The game stands away from the middle, yet the strokes below run through the middle of
        // the canvas, so the arrows made from the templates must appear there and not shifted by
        // (300, 200).
        dough = canvas.Child("Game").At(300, 200).Add<GanMianCtrl>();
        dough->ganMianZhang = canvas.Child("Pin");
        dough->displayArray = {canvas.Child("Lump"), canvas.Child("Thick"), canvas.Child("Thin")};
        dough->UpPos = canvas.Child("Up").At(0, 200);
        dough->BottomPos = canvas.Child("Bottom").At(0, -200);
        // Being inactive, the templates neither show nor catch the strokes meant for the arrows
        // made from them.
        const Node templates = canvas.Child("Templates").Inactive();
        dough->ToBottomBtnPrefab = Slide(templates)->Object();
        dough->ToUpBtnPrefab = ArrowSlide(templates, "Back", {{100, 0}, {-100, 0}})->Object();
    });
    dough->finEvent.Add(Counting(finishes));
    dough->Play();
    Run(1);
    Trace();
    Run(2.5);
    EXPECT_TRUE(Near(dough->ganMianZhang->Position(), dough->BottomPos->Position()));
    EXPECT_EQ(finishes, 0);

    // The way up is traced from right to left, like the "Back" template. Two strokes are enough
    // for three looks, and the last one stays.
    finger.Drag({canvas, {100, 0}}, {canvas, {-100, 0}});
    Run(2.5);
    EXPECT_TRUE(Near(dough->ganMianZhang->Position(), dough->UpPos->Position()));
    for (int stage = 0; stage < 3; ++stage) EXPECT_EQ(Alpha(dough->displayArray[stage]), stage == 2);
    EXPECT_EQ(finishes, 1);
}

TEST_F(HandiworkTest, ScissorsSnipOnlyWhileTheyFollowTheirPath) {
    Ref<JianDaoWithArrowBtn> game;
    Ref<JianDaoCtrl> blades;
    Build([&] {
        game = canvas.Add<JianDaoWithArrowBtn>();
        const Node scissors = canvas.Child("Scissors");
        MakePopUp(scissors);
        blades = scissors.Child("Blades").Add<JianDaoCtrl>();
        blades->item1 = scissors.Child("Upper");
        blades->item2 = scissors.Child("Lower");
        game->jianDaoTran = scissors;
        game->btns = {Slide(canvas)};
        game->movePaths = {ToolPath(canvas, {{-300, 0}, {300, 0}}, 1.3f)};
    });
    game->finEvent.Add(Counting(finishes));
    game->Play();
    Run(3);
    // Before the stroke the scissors wait at the start of their path without a sound.
    EXPECT_NEAR(game->jianDaoTran->LocalPosition().x, -300, 0.1f);
    EXPECT_EQ(TimesPlayed("剪子"), 0);
    Trace();
    Run(4);
    EXPECT_NEAR(game->jianDaoTran->LocalPosition().x, 300, 0.1f);
    EXPECT_EQ(TimesPlayed("剪子"), 3);
    EXPECT_EQ(finishes, 1);

    blades->AnimPlay();
    // The waits add up, so the blades are sampled after 0.125, 0.375 and 0.5 seconds. The second
    // blade mirrors the first.
    for (const auto& [wait, angle] : {std::pair{0.125, 14.0f}, {0.25, -6.0f}, {0.125, 0.0f}}) {
        Run(wait);
        // The remainder folds a full turn away, so that an angle given as 354 compares as -6.
        EXPECT_NEAR(std::remainder(blades->item1->LocalAngles().z, 360), angle, 2.5f);
        EXPECT_NEAR(std::remainder(blades->item2->LocalAngles().z, 360), -angle, 2.5f);
    }
}

}  // namespace
}  // namespace shop
