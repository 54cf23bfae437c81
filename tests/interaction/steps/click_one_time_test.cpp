/*
 * Gives a tool a single delay step and a button whose press step points at the tool's manager,
 * then checks that the button is invisible after 0.5 seconds, while the delay runs, and fully
 * visible after 1.5.
 */
#include "interaction/steps/click_one_time.h"

#include "interaction/steps/simple_steps.h"
#include "support/game_test.h"

namespace shop {
namespace {

using StartButtonTest = GameTest;

TEST_F(StartButtonTest, StaysOutOfSightWhileItsToolPlays) {
    Node button;
    Build([&] {
        const Node tool = canvas.Child("Tool");
        tool.Child("Work").Add<DelayOneTime>();
        button = canvas.Child("Button");
        button.Add<UIInteractiveManager>();
        const auto press = button.Child("Press").Add<ClickOneTime>();
        press->isActivationManager = true;
        press->manager = tool.Add<UIInteractiveManager>();
    });
    Run(0.5);
    EXPECT_EQ(button.Get<AlphaGroup>()->alpha, 0);
    Run(1);
    EXPECT_EQ(button.Get<AlphaGroup>()->alpha, 1);
}

}  // namespace
}  // namespace shop
