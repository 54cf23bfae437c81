/*
 * Covers what buttons do when touched: bounce, sound, rest period, shared highlight and selection
 * within a group. AddButton makes a touchable button whose clicks add to the fixture's one
 * counter, so click totals can be compared with the feedback given. Some tests use a plain
 * touchable object instead, to check that the same components work without a Button.
 */
#include "support/game_test.h"
#include "ui/buttons/button_groups.h"
#include "ui/buttons/click_feedback.h"
#include "ui/lists/selection_highlight.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

class ButtonsTest : public GameTest {
protected:
    Node AddButton(float x = 0) {
        const Node button = canvas.Child("Button").At(x, 0).Touchable();
        button.Add<Button>()->onClick.Bind(Counting(clicks));
        return button;
    }

    int clicks = 0;
};

TEST_F(ButtonsTest, ATapBouncesTheButtonBackToItsSize) {
    const Node button = AddButton();
    button.Add<BtnClickEffect>();
    Frame();
    finger.Tap(button);
    EXPECT_TRUE(Tween::IsAnyRunning(button));
    // The second tap lands while the first bounce runs. If it took the swollen size as its resting
    // size, the button would not come back to 1.
    finger.Tap(button);
    Run(1);
    EXPECT_TRUE(Near(button->LocalScale(), Vec3{1}));
}

TEST_F(ButtonsTest, QuickTapsGetOneAnswerAndARestingButtonTakesNone) {
    const Node button = AddButton();
    const Ref<MyButtonClickAnim> feedback = button.Add<MyButtonClickAnim>();
    Run(0.2);
    finger.Tap(button);
    // Well inside the first bounce: the second click still counts, but it starts no new sound or
    // bounce.
    Run(0.15);
    EXPECT_GT(button->LocalScale().x, 1.2);
    finger.Tap(button);
    Run(0.6);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(TimesPlayed("ok"), 1);
    EXPECT_TRUE(Near(button->LocalScale(), Vec3{1}));

    // With a rest of one second, taps fall at 0, 0.6 and 1.2 s. The one at 0.6 is dropped, so the
    // count goes from 2 to 4.
    feedback->disableTime = 1;
    for (int tap = 0; tap < 3; ++tap) {
        finger.Tap(button);
        Run(0.6);
    }
    EXPECT_EQ(clicks, 4);
}

TEST_F(ButtonsTest, WithoutAButtonThePressIsAnswered) {
    const Node toy = canvas.Child("Toy").Touchable();
    toy.Add<MyButtonClickAnim>();
    Run(0.2);
    // Only the press is sent, without a release, so the answer has to come on touch down.
    finger.Down(toy);
    EXPECT_EQ(TimesPlayed("ok"), 1);
}

TEST_F(ButtonsTest, TheOneHighlightMovesBehindWhatWasTappedOrPressed) {
    const Node button = AddButton(-200);
    const Node toy = canvas.Child("Toy").At(200, 0).Touchable();
    // With ShowOnParent off, the highlight goes into the tapped object itself, as its first child,
    // and is thus drawn behind later children.
    for (const Node& node : {button, toy}) node.Add<ItemSelectEffectBtn>()->ShowOnParent = false;
    Frame();
    for (const Node& node : {button, toy}) {
        finger.Tap(node);
        // The highlight must move between objects, not be made anew for each.
        ASSERT_EQ(Scene::FindAll<ItemSelectEffectBG>().size(), 1u);
        EXPECT_EQ(ItemSelectEffectBG::instance()->Object(), node->Child(0));
    }
    EXPECT_EQ(TimesPlayed("click_btn"), 2);
}

TEST_F(ButtonsTest, TheSelectionMovesWithinItsGroupOnly) {
    Refs<GroupBtn> buttons;
    Build([&] {
        for (const float x : {-200.0f, 0.0f, 200.0f}) {
            const Node node = AddButton(x);
            buttons.push_back(node.Add<GroupBtn>());
            buttons.back()->selectedDisplay = node.Child("On");
            buttons.back()->unselectedDisplay = node.Child("Off");
        }
        // Two buttons can start selected because they belong to different groups; the first two
        // share the default one.
        buttons[1]->defSelected = buttons[2]->defSelected = true;
        buttons[2]->groupId = "Other";
    });
    // Each button adds one mark, x for selected or a dot for not. A button showing both or neither
    // changes the length of the string, so that fails the comparison too.
    const auto looks = [&] {
        std::string seen;
        for (const Ref<GroupBtn>& button : buttons) {
            if (MyUGUI::IsDisplay(button->selectedDisplay)) seen += 'x';
            if (MyUGUI::IsDisplay(button->unselectedDisplay)) seen += '.';
        }
        return seen;
    };
    EXPECT_EQ(looks(), ".xx");
    finger.Tap(buttons[0]->Object());
    // Selecting the first button clears the second, while the third, in its own group, keeps its
    // mark.
    EXPECT_EQ(looks(), "x.x");
}

}  // namespace
}  // namespace shop
