/*
 * Checks that an open modal blocks a button behind it, and that the button works again once the
 * modal has closed.
 */
#include "content/kit/panels.h"

#include "content/kit/buttons.h"
#include "support/game_test.h"

namespace shop::content {
namespace {

using ModalTest = GameTest;

TEST_F(ModalTest, KeepsTouchesFromTheSceneUntilItHasClosed) {
    Modal modal;
    Node close;
    Node behind;
    int taps = 0;
    Build([&] {
        modal = AddModal(canvas, "Offer", {400, 300});
        close = AddCloseButton(modal);
        behind = OnTap(AddWideButton(canvas, "Play", "play").At(-500, 300), Counting(taps));
    });
    modal.display->Show();
    Run(1);
    finger.Tap(behind);
    EXPECT_EQ(taps, 0);

    finger.Tap(close);
    Run(1);
    finger.Tap(behind);
    EXPECT_EQ(taps, 1);
    // One click for the close button and one for the last tap; the blocked tap is silent.
    EXPECT_EQ(TimesPlayed("click_btn"), 2);
}

}  // namespace
}  // namespace shop::content
