/*
 * Tests the clocks, countdowns, report card and rolling scoreboards by playing each and checking
 * it just before and just after a moment that matters. The fixture builds the parts by hand: digit
 * drums make up a board, and a board with segments and ranking marks makes up a bar. Numbers are
 * read back from where the digit strips stand, so the tests see what a player would.
 */
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"
#include "ui/scores/report_card.h"
#include "ui/scores/scoreboard.h"
#include "ui/scores/timers.h"

namespace shop {
namespace {

class ScoresTest : public GameTest {
protected:
    Ref<Text> AddText(std::string text = {}) { return canvas.Label("Text", std::move(text), 30).Get<Text>(); }

    // Builds a card of six rows, 100 units apart and numbered 1 to 6 from the top. The fields are
    // filled inside Build, and the card is handed out through a variable declared outside it.
    Ref<ChengJiDanCtrl> BuildReportCard() {
        Ref<ChengJiDanCtrl> card;
        Build([&] {
            card = canvas.Add<ChengJiDanCtrl>();
            card->scoreTxt = AddText();
            card->liZiArray = {canvas.Child("Confetti").Add<ParticleSystem>()};
            for (int row = 0; row < 6; ++row) {
                card->items.push_back(canvas.Child("Row").At(0, -100.0f * row));
                card->Rankings.push_back(AddText(std::to_string(row + 1)));
            }
        });
        return card;
    }

    Ref<ScoreboardItem> AddDrum() {
        const Node strip = canvas.Child("Strip");
        // Eleven children, one more than there are digits, let the strip roll on past 9.
        for (int digit = 0; digit <= 10; ++digit) strip.Child("Digit");
        const auto drum = canvas.Child("Drum").Add<ScoreboardItem>();
        drum->contentRect = strip;
        return drum;
    }

    Ref<ScoreboardHistogram> AddBar() {
        const Node node = canvas.Child("Bar");
        const auto bar = node.Add<ScoreboardHistogram>();
        bar->scoreboard = node.Add<Scoreboard>();
        bar->scoreboard->scoreboardItem0 = AddDrum();
        bar->scoreboard->scoreboardItem1 = AddDrum();
        bar->header = node.Child("Header");
        for (int segment = 0; segment < 7; ++segment) bar->items.push_back(node.Child("Segment").Inactive());
        bar->rankingItems = {node.Child("First"), node.Child("Second")};
        return bar;
    }

    // Reads a digit from how far the strip has moved, at 55 units a digit: 385 gives 7, and 550
    // gives 10, which the remainder folds to 0. A strip below zero would give a negative digit.
    static long DigitOf(Ref<ScoreboardItem> drum) {
        return std::lround(drum->contentRect->LocalPosition().y / 55) % 10;
    }
    static long NumberOn(Ref<Scoreboard> board) {
        // Item 1 holds the tens and item 0 the units.
        return 10 * DigitOf(board->scoreboardItem1) + DigitOf(board->scoreboardItem0);
    }
};

TEST_F(ScoresTest, AHiddenClockSpendsPartOfItsTimeArriving) {
    Ref<ClockCtrl> clock;
    Build([&] {
        const Node face = canvas.Child("Clock");
        face.Add<ViewItemDisplay>();
        clock = face.Add<ClockCtrl>();
        clock->rotate1 = face.Child("Minutes");
        clock->rotate2 = face.Child("Hours");
    });
    clock->Play();
    Run(0.7);
    EXPECT_EQ(clock->rotate1->LocalAngles().z, 0);
    Run(2.5);
    // An angle of 300 is a turn of -60 degrees.
    EXPECT_NEAR(clock->rotate2->LocalAngles().z, 300, 0.1);
    EXPECT_EQ(TimesPlayed("钟表"), 4);
    clock->Play();
    Run(3.2);
    // The second play finds the face already shown, so no time goes on arriving and the same 3.2 s
    // hold six sounds instead of four.
    EXPECT_EQ(TimesPlayed("钟表"), 4 + 6);
}

TEST_F(ScoresTest, TheCountdownEndsASecondAfterItsPicturesAndOnlyOnceWhenCutShort) {
    Ref<CountDown> count;
    int finished = 0;
    Build([&] {
        count = canvas.Add<CountDown>();
        count->itemDisplayInOrder.displayArray = {canvas.Child("3"), canvas.Child("2"), canvas.Child("1")};
        count->finishEvent.Bind(Counting(finished));
    });
    count->Play();
    Run(1.5);
    EXPECT_EQ(count->itemDisplayInOrder.currentIndex, 1);
    Run(2.4);
    // Three pictures of a second each end at 3 s, and the last second follows: nothing is reported
    // at 3.9 s, and the end is by 4.1 s.
    EXPECT_EQ(finished, 0);
    Run(0.2);
    EXPECT_EQ(finished, 1);
    count->Play();
    count->Finish();
    Run(5);
    // Finish reports at once and must also stop the countdown, or the 5 s would bring a third
    // report.
    EXPECT_EQ(finished, 2);
}

TEST_F(ScoresTest, TheTimerPopsToEachSecondAndFinishesOnce) {
    const auto timer = canvas.Add<CountDown2>();
    int finished = 0;
    timer->gameTime = 3;
    timer->timeTxt = AddText();
    timer->finishEvent.Bind(Counting(finished));
    timer->Play();
    Run(0.75);
    EXPECT_EQ(timer->timeTxt->text, "3");
    // The number has shrunk to nothing by 0.75 s, and the next one is at full size on the second.
    EXPECT_EQ(timer->timeTxt->Object()->LocalScale().x, 0);
    Run(0.25);
    EXPECT_EQ(timer->timeTxt->text, "2");
    EXPECT_EQ(timer->timeTxt->Object()->LocalScale().x, 1);
    Run(1.4);
    EXPECT_EQ(finished, 0);
    Run(3);
    EXPECT_EQ(timer->timeTxt->text, "0");
    EXPECT_EQ(finished, 1);
}

TEST_F(ScoresTest, AScoreStopsExactlyOnItsTargetAndJumpsWhenGivenNoTime) {
    const auto card = BuildReportCard();
    card->ScoreChange(900, 1);
    Run(0.5);
    // Halfway to 900 the score is 950, so the card starts from 1000.
    EXPECT_NEAR(card->score, 950, 2);
    Run(1);
    EXPECT_EQ(card->scoreTxt->text, "900");
    card->ScoreChange(1200, 0);
    // No time passes between the call and this check, so the jump has to happen within the call.
    EXPECT_EQ(card->scoreTxt->text, "1200");
}

TEST_F(ScoresTest, ThePlayerClimbsAndEachRowPassedDropsOnePlace) {
    struct Climb {
        const char* message;
        double seconds;
        int score;
        std::vector<int> places;
    };
    // The last row is the player's. In the first climb it goes from place 6 to 1 and the five
    // others drop one place; in the second it stops at 3, so rows 1 and 2 keep their places.
    for (const Climb& climb :
         {Climb{"Play", 10, 1850, {2, 3, 4, 5, 6, 1}}, {"Play2", 7, 1500, {1, 2, 4, 5, 6, 3}}}) {
        SCOPED_TRACE(climb.message);
        const auto card = BuildReportCard();
        int finished = 0;
        card->finEvent.Bind(Counting(finished));
        canvas->Send({climb.message});
        // The checks fall 2.1 s before the end, 0.1 s before it and 0.1 s after it, so the
        // confetti has to start within the last stretch and before the finish event.
        Run(climb.seconds - 2.1);
        EXPECT_FALSE(card->liZiArray[0]->Object()->IsActive());
        Run(2);
        EXPECT_TRUE(card->liZiArray[0]->Object()->IsActive());
        EXPECT_EQ(finished, 0);
        Run(0.2);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(card->score, climb.score);
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(card->Rankings[row]->text, std::to_string(climb.places[row]));
            EXPECT_NEAR(card->items[row]->LocalPosition().y, -100 * (climb.places[row] - 1), 0.1);
        }
    }
}

TEST_F(ScoresTest, ABackwardDrumWrapsRoundItsStrip) {
    const auto drum = AddDrum();
    drum->forwardMovement = false;
    Frame();
    drum->ToNum(7);
    Run(2);
    EXPECT_EQ(DigitOf(drum), 7);
    // Going back from 0 to 7 takes three steps, hence a total of -3, while the strip itself has to
    // wrap to a position that reads as 7.
    EXPECT_EQ(drum->currentTotalValue, -3);
}

TEST_F(ScoresTest, ANewScoreReplacesOneThatIsStillRolling) {
    const auto board = AddBar()->scoreboard;
    Frame();
    board->ToNum(56);
    Run(3.25);
    board->ToNum(5);
    Run(3);
    // The tens drum was on its way to 5 and must return to 0, or the board would read 55.
    EXPECT_EQ(NumberOn(board), 5);
}

TEST_F(ScoresTest, TwoBarsGrowToTheirScoresAndAreRanked) {
    const auto group = canvas.Add<ScoreboardHistogramGroup>();
    const auto first = group->scoreboardHistogram1 = AddBar();
    const auto second = group->scoreboardHistogram2 = AddBar();
    Frame();
    group->FunTest();
    Run(5.8);
    EXPECT_EQ(group->endCount, 1);
    EXPECT_EQ(NumberOn(first->scoreboard), 56);
    EXPECT_TRUE(Near(first->header->AnchoredPosition(), {0, 125}));
    // A score of 56 has five full tens, so the fifth segment is lit and the sixth is not.
    EXPECT_TRUE(first->items[4]->IsActive());
    EXPECT_FALSE(first->items[5]->IsActive());
    Run(2.4);
    EXPECT_EQ(group->endCount, 2);
    EXPECT_EQ(NumberOn(second->scoreboard), 80);
    // The scores lie on both sides of 10 and on it: a tie puts the first bar second.
    for (const auto& [score, ranking] : {std::pair{9, 2}, {10, 2}, {11, 1}}) {
        group->ToNum(score, 10);
        EXPECT_EQ(first->ranking, ranking);
        EXPECT_EQ(second->ranking, 3 - ranking);
    }
}

}  // namespace
}  // namespace shop
