/*
 * Checks that a game object hides a panel on its own node only while that panel shows, and that
 * its finish event can be swapped.
 */
#include "interaction/universal_game.h"

#include "support/game_test.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

using UniversalGameTest = GameTest;

TEST_F(UniversalGameTest, HidesOnlyAPanelThatIsShowing) {
    const Ref<UniversalGame> game = canvas.Child("Game").Add<UniversalGame>();
    // With no panel on the node yet, hiding must simply do nothing.
    game->Hide();

    const Ref<ViewItemDisplay> panel = game->Object()->Add<ViewItemDisplay>();
    int animations = 0;
    panel->finishDelegate.Add(Counting(animations));
    panel->ShowImmediately();
    // The second round hides a hidden panel, and the count staying at 1 shows that no animation
    // ran again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game->Hide();
        Run(2);
        EXPECT_FALSE(panel->isShowing());
        EXPECT_EQ(animations, 1);
    }
}

TEST_F(UniversalGameTest, ANewFinishEventTakesThePlaceOfTheOld) {
    const Ref<UniversalGame> game = canvas.Child("Game").Add<UniversalGame>();
    int oldCalls = 0;
    int newCalls = 0;
    game->GetFinEvent().Bind(Counting(oldCalls));
    Event<> replacement;
    replacement.Bind(Counting(newCalls));
    game->SetFinEvent(replacement);
    // Setting the event to itself must neither drop its listener nor double it.
    game->SetFinEvent(game->GetFinEvent());
    game->finEvent.Raise();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
}

}  // namespace
}  // namespace shop
