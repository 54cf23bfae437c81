/*
 * Plays the cooler minigame with simulated strokes: the door is slid open, fallen spots are tidied
 * by a stroke each, and then the closing slide is offered. BuildCooler makes a scene with a chosen
 * number of spots, OpenToTidy brings the game to the tidying stage, and OffersToClose reads the
 * outcome. One test leaves out the strokes and calls InitHuoJia directly to look at its random
 * choice.
 */
#include <algorithm>
#include <set>

#include "content/kit/arrow_slide.h"
#include "content/kit/feedback.h"
#include "game/minigames/cooler/cooler_game.h"
#include "support/game_test.h"

namespace shop {
namespace {

class CoolerTest : public GameTest {
protected:
    /// One door, with `spots` behind it.
    void BuildCooler(int spots) {
        Build([&] {
            game = canvas.Child("Cooler").Add<YinLiaoZhengLiGameManager>();
            game->door1 = canvas.Child("Door");
            game->doorOpen1 = canvas.Child("Mist");
            game->arrowOrbitBtn1 = content::ArrowSlide(canvas, "Open", {{-200, 0}, {-400, 0}});
            game->arrowOrbitBtn1_2 = content::ArrowSlide(canvas, "Close", {{-400, 0}, {-200, 0}});
            for (int i = 0; i < spots; ++i) {
                // Spots stand at x 200, so their strokes, from x 100 to 300, stay clear of the
                // door slides between -200 and -400. Three spots land at y 250, 0 and -250.
                const Node root = canvas.Child("Row").At(200, 250 - 250 * static_cast<float>(i));
                root.Child("before");
                root.Child("after");
                const Ref<ZhengLiBtn> spot = root.Child("Spot").Add<ZhengLiBtn>();
                spot->arrowOrbitBtn = content::ArrowSlide(root, "Tidy", {{-100, 0}, {100, 0}});
                game->zhengLiBtnArray1.push_back(spot);
            }
            content::AddFeedback(canvas);
        });
    }

    void Slide(Ref<ArrowOrbitBtn> slide) { finger.Trace({slide->btns.begin(), slide->btns.end()}, 0.04); }

    void OpenToTidy() {
        game->ZhengLiStart();
        Slide(game->arrowOrbitBtn1);
        Run(0.6);
    }

    bool OffersToClose() const { return game->arrowOrbitBtn1_2->Object()->Get<AlphaGroup>()->blocksTouches; }

    Ref<YinLiaoZhengLiGameManager> game;
};

TEST_F(CoolerTest, SomeSpotsFallOverButNeverAllOfSeveral) {
    for (const auto& [spots, expected] :
         {std::pair{1, std::set<long>{1}}, std::pair{3, std::set<long>{1, 2}}}) {
        BuildCooler(spots);
        std::set<long> counts;
        for (int round = 0; round < 30; ++round) {
            // Everything is tidied again first, so that a round counts its own choice and not what
            // earlier rounds left.
            for (const auto& spot : game->zhengLiBtnArray1) spot->SetZhengQiTrue();
            game->InitHuoJia(game->zhengLiBtnArray1);
            counts.insert(
                std::ranges::count_if(game->zhengLiBtnArray1, [](auto spot) { return !spot->GetZhengQi(); }));
        }
        // Equality asks for both 1 and 2 to turn up within the 30 rounds with three spots, and for
        // 0 and 3 to stay away.
        EXPECT_EQ(counts, expected);
    }
}

TEST_F(CoolerTest, TheDoorWaitsForEveryUntidySpotAndNoOther) {
    BuildCooler(3);
    const Refs<ZhengLiBtn> spots = game->zhengLiBtnArray1;
    // Set before ZhengLiStart, which has to keep this choice. Spot 1 is left alone and must not
    // hold up the door.
    spots[0]->SetZhengQiFalse();
    spots[2]->SetZhengQiFalse();
    OpenToTidy();

    Slide(spots[2]->arrowOrbitBtn);
    Run(1);
    EXPECT_FALSE(OffersToClose());
    Slide(spots[0]->arrowOrbitBtn);
    Run(1);
    EXPECT_TRUE(OffersToClose());
    EXPECT_EQ(spots[0]->before->Get<AlphaGroup>()->alpha, 0);
    EXPECT_EQ(spots[0]->after->Get<AlphaGroup>()->alpha, 1);
}

TEST_F(CoolerTest, ADoorWithNothingToTidyCanBeClosed) {
    BuildCooler(0);
    // With no spot there is no tidying stroke to trigger the offer, so opening the door has to be
    // enough.
    OpenToTidy();
    EXPECT_TRUE(OffersToClose());
}

}  // namespace
}  // namespace shop
