/*
 * Shows and hides panels whose items are grouped by the names of their parents, and checks the
 * order of appearance, the choice of motion and the end signal. BuildPanel makes one child per
 * group with its items, and Seen turns their visibility into a string that tests compare at set
 * times. The counter finished adds up completed requests across shows and hides, so after a show
 * and a hide it stands at 2.
 */
#include "ui/panels/view_display.h"

#include "support/game_test.h"
#include "ui/panels/wait_view.h"

namespace shop {
namespace {

class ViewDisplayTest : public GameTest {
protected:
    void BuildPanel(std::vector<std::pair<std::string, int>> groups, int animIndex = 0) {
        // Items of an earlier panel must go first, or their places would shift the string that
        // Seen builds.
        items.clear();
        Build([&] {
            const Node root = canvas.Child("View");
            for (const auto& [name, count] : groups) {
                const Node group = root.Child(name);
                for (int i = 0; i < count; ++i) items.push_back(group.Child("Item"));
            }
            panel = root.Add<ViewDisplay>();
            panel->defaultAnimIndex = animIndex;
            panel->finishDelegate = Counting(finished);
        });
    }
    /// An "x" for each item that can be seen.
    std::string Seen() const {
        std::string seen;
        for (const Node& item : items) {
            // An item can be hidden by its alpha or by its scale, so both are looked at. The first
            // test keeps destroyed items from being read and marks them with a dot.
            seen += item && item.Get<AlphaGroup>()->alpha > 0 && item->LocalScale().x > 0.01f ? 'x' : '.';
        }
        return seen;
    }

    Ref<ViewDisplay> panel;
    std::vector<Node> items;
    int finished = 0;
};

TEST_F(ViewDisplayTest, ItemsAppearInOrderAndLeaveInReverse) {
    BuildPanel({{"group_a", 2}, {"group_b", 3}, {"group_c", 1}});
    panel->Show();
    Run(0.15);
    // Samples at 0.15, 0.4 and 0.65 s. By the second, the next group has begun to appear, and the
    // signal must wait for the last item of all.
    for (const char* expected : {"x.....", "xxx...", "xxxx.."}) {
        EXPECT_EQ(Seen(), expected);
        EXPECT_EQ(finished, 0);
        Run(0.25);
    }
    EXPECT_EQ(Seen(), "xxxxxx");
    EXPECT_EQ(finished, 1);
    Run(1);

    panel->Hide();
    // Waits add up to 0.8, 1.5, 2 and 2.7 s. The last group leaves first, and within a group the
    // last item does. The panel counts as showing until the first item has gone.
    const std::pair<double, const char*> stages[] = {
        {0.8, "xxxxx."}, {0.7, "xxxx.."}, {0.5, "xx...."}, {0.7, "x....."}};
    for (const auto& [wait, expected] : stages) {
        Run(wait);
        EXPECT_EQ(Seen(), expected);
        EXPECT_TRUE(panel->isShowing());
    }
    Run(0.25);
    EXPECT_FALSE(panel->isShowing());
    EXPECT_EQ(finished, 2);
}

TEST_F(ViewDisplayTest, CanLetEachGroupFinishBeforeTheNext) {
    BuildPanel({{"group_a", 1}, {"group_b", 1}});
    // The second group now starts only after the first is done. At 1.3 s it is visible but still
    // moving, so no signal has come.
    panel->playNextGroupWhenFinish = true;
    panel->Show();
    Run(0.6);
    EXPECT_EQ(Seen(), "x.");
    Run(0.7);
    EXPECT_EQ(Seen(), "xx");
    EXPECT_EQ(finished, 0);
}

TEST_F(ViewDisplayTest, AGroupsNameChoosesItsMotion) {
    BuildPanel({{"group_FADE", 1},
                {"group_fadefast", 1},
                {"group_move", 1},
                {"group_spring", 1},
                {"group_MoveRight", 1},
                {"Frame", 1}},
               1);
    // Refers into the panel just built, so it may not be used after the next BuildPanel call.
    const std::vector<ViewItem>& groups = panel->viewItems;
    // Six children give five groups, because Frame does not carry the group prefix. Upper and
    // lower case make no difference, as FADE shows.
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_FLOAT_EQ(groups[0].inAnim.fade.duration, 0.7f);
    EXPECT_FLOAT_EQ(groups[1].inAnim.fade.duration, 0);
    EXPECT_TRUE(groups[2].inAnim.rotate.enabled);
    EXPECT_EQ(groups[3].inAnim.move.direction, UIAnimation::Direction::Right);
    EXPECT_EQ(groups[4].outAnim.move.direction, UIAnimation::Direction::Right);

    BuildPanel({{"Title", 1}, {"Button", 1}});
    ASSERT_EQ(panel->viewItems.size(), 1u);
    // Without any named group, all the children together form a single one.
    EXPECT_EQ(panel->viewItems[0].itemGameObjects, panel->Object()->Children());
}

TEST_F(ViewDisplayTest, SkipsRepeatedRequestsEmptyGroupsAndDestroyedItems) {
    BuildPanel({{"group_a", 2}, {"group_empty", 0}, {"group_c", 1}});
    // Destroyed after the panel was built, so the panel has to step over an item that is gone.
    items[1]->DestroyNow();
    // The panel is hidden already, so this request and the second Show do nothing: one signal and
    // one sound come from the three calls.
    panel->Hide();
    panel->Show();
    panel->Show();
    Run(1);
    EXPECT_EQ(Seen(), "x.x");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(TimesPlayed("daojuchuxian"), 1);
    panel->Hide();
    Run(1.5);
    EXPECT_EQ(finished, 2);
}

TEST_F(ViewDisplayTest, AGroupWithoutMotionHoldsUpAShowButNotAHide) {
    // This default gives the group no tween at all, so nothing reports the end of the show.
    BuildPanel({{"group_move", 1}}, 2);
    panel->Show();
    panel->Hide();
    Run(2);
    EXPECT_EQ(finished, 0);
    // Ends the show by hand. Until then the hide waits behind it, which is why two seconds pass
    // without a signal.
    panel->CurrentActionEnd();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(TimesLogged("tween 缺失"), 2);
}

TEST_F(ViewDisplayTest, TheSceneControlsAreThePanelRegisteredLast) {
    // No panel is registered yet, and the call must simply do nothing.
    UIView::Hide();
    BuildPanel({{"group_a", 1}});
    canvas.Child("Earlier").Add<UIView>();
    panel->Object()->Add<UIView>();
    UIView::Show();
    EXPECT_TRUE(panel->isShowing());
    UIView::Hide();
    Run(1);
    EXPECT_FALSE(panel->isShowing());
}

}  // namespace
}  // namespace shop
