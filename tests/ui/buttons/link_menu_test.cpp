/*
 * Builds a menu with two tabs, each paired with a scrolling list, and checks that a tab opens its
 * list, brings it to the front and scrolls through it. Tabs, their on and off looks and the lists
 * are matched by their index in parallel arrays, so each round of the building loop must add to
 * all of them.
 */
#include "ui/buttons/link_menu.h"

#include "content/kit/lists.h"
#include "interaction/pickers/dress_up_list.h"
#include "support/game_test.h"
#include "ui/lists/scroll_lists.h"

namespace shop {
namespace {

using LinkMenuTest = GameTest;

TEST_F(LinkMenuTest, EachButtonOpensItsOwnListOnceAndRunsThroughIt) {
    Ref<LinkMenuCtrl> menu;
    Build([&] {
        const Node root = canvas.Child("Menu");
        // The menu has to be visible from the start, or its tabs could not be tapped.
        root.Add<ViewItemDisplay>()->HideAtStart = false;
        menu = root.Add<LinkMenuCtrl>();
        for (const float x : {-100.0f, 100.0f}) {
            const Node tab = root.Child("Tab").At(x, 200).Touchable();
            menu->class1Items.push_back(tab.Add<Button>());
            menu->class1ItemSelecteds.push_back(tab.Child("On"));
            menu->class1ItemUnSelecteds.push_back(tab.Child("Off"));
            const Node list = root.Child("List").Sized(300, 100);
            // The row is three times as wide as its list, which leaves 600 units to scroll
            // through.
            Node{content::MakeScrollList(list, Axis::Horizontal)->content}.Child("Row").Sized(900, 100);
            list.Add<SampleScrollView2>();
            list.Add<ScrollViewWithDressUpBtn>();
            menu->class2Items.push_back(list.Add<ViewItemDisplay>());
        }
    });
    const Ref<ViewItemDisplay> first = menu->class2Items[0];
    const Ref<ScrollBar> bar = first->Object()->Get<SampleScrollView2>()->scrollbar();
    int moves = 0;
    first->finishDelegate.Add(Counting(moves));

    finger.Tap(menu->class1Items[1]->Object());
    // The second tap hits the tab that is already open. The list goes back to its start and runs
    // to its end again, but is not shown anew, so moves stays at 1.
    for (int tap = 0; tap < 2; ++tap) {
        finger.Tap(menu->class1Items[0]->Object());
        Run(0.5);
        EXPECT_NEAR(bar->Value(), 0, 0.01);
        Run(1);
        EXPECT_NEAR(bar->Value(), 1, 0.01);
    }
    EXPECT_EQ(moves, 1);
    // The last child is drawn on top, so the opened list covers its siblings.
    EXPECT_EQ(first->Object(), menu->Object()->Children().back());
    EXPECT_FALSE(menu->class2Items[1]->isShowing());
    EXPECT_TRUE(menu->class1ItemSelecteds[0]->IsActive());
    EXPECT_FALSE(menu->class1ItemSelecteds[1]->IsActive());
    EXPECT_FALSE(menu->class1ItemUnSelecteds[0]->IsActive());

    // Hiding the menu must close the open list as well as fade the menu itself.
    menu->Hide();
    Run(1.3);
    EXPECT_FALSE(first->isShowing());
    EXPECT_EQ(menu->Object()->Get<AlphaGroup>()->alpha, 0);
}

}  // namespace
}  // namespace shop
