/*
 * Checks lists that arrange their rows themselves: padding, stretching, filling from a data
 * parent, and building from loose items. ListOf makes a vertical list 200 wide and 600 high with
 * rows of the given heights, so the expected sizes follow from those numbers. Scroll positions run
 * from 1 at the top to 0 at the bottom.
 */
#include "DressUpSystem/wardrobe/dress_up_data_item.h"
#include "content/kit/lists.h"
#include "interaction/drag_steps/drag_buttons.h"
#include "support/game_test.h"
#include "ui/lists/scroll_list_builder.h"

namespace shop {
namespace {

class ScrollListsTest : public GameTest {
protected:
    Ref<SampleScrollView2> ListOf(const std::vector<float>& heights) {
        const Node node = canvas.Child("List").Sized(200, 600);
        const Node rows = content::MakeScrollList(node, Axis::Vertical)->content;
        for (const float height : heights) rows.Child("Row").Sized(200, height);
        return node.Add<SampleScrollView2>();
    }
};

TEST_F(ScrollListsTest, RowsArePaddedAndTheEndButtonsScrollAllTheWay) {
    // Long frames make it likely that a frame oversteps the end of the scroll, which must still
    // land on the bottom.
    frameTime = 0.09;
    const auto list = ListOf({50, 100, 900});
    list->padding = 10;
    const Node up = canvas.Child("Up").At(300, 200).Touchable();
    const Node down = canvas.Child("Down").At(300, -200).Touchable();
    list->moveTopBtn = up.Add<Button>();
    list->moveBottomBtn = down.Add<Button>();
    Run(0.3);
    // The first row is padded above and below, 50 + 2 × 10 = 70. Later rows get the padding once,
    // 100 + 10 = 110.
    EXPECT_EQ(list->content()->Child(0)->Size().y, 70);
    EXPECT_EQ(list->content()->Child(1)->Size().y, 110);
    // A list at its top has nothing above, so the button leading there is hidden; at the bottom
    // the other one is. In between, both show.
    EXPECT_FALSE(up->IsActive());

    finger.Tap(down);
    Run(0.2);
    EXPECT_TRUE(up->IsActive() && down->IsActive());
    Run(0.6);
    EXPECT_NEAR(list->scrollRect()->ScrollPosition().y, 0, 0.001);
    EXPECT_FALSE(down->IsActive());
}

TEST_F(ScrollListsTest, AFewWardrobeRowsAreStretchedToFillTheList) {
    canvas->SetActive(false);
    // Four rows of 80 fill only 320 of 600, so each grows to 600 / 4 = 150. Ten rows need 800 and
    // keep their height, and the result says whether anything was stretched.
    for (const auto& [count, height] : {std::pair{4, 150.0f}, {10, 80.0f}}) {
        const auto list = ListOf(std::vector<float>(count, 80));
        for (const Ref<SceneObject>& row : list->content()->Children()) row->Add<DressUpDataItem>();
        EXPECT_EQ(list->UpdateItemHeight(), height > 80);
        EXPECT_EQ(list->content()->Child(0)->Size().y, height);
    }
}

TEST_F(ScrollListsTest, AListCopiesItsButtonsInAndAppearsAtItsBottom) {
    const Node data = Node::Template("Data");
    for (int i = 0; i < 10; ++i) data.Child("Button");
    const auto list = Resources::Load("SampleScrollViewEmpty")->Copy(canvas)->Get<SampleScrollView>();
    const auto view = list->Object()->Get<ScrollView>();
    // Set before any time runs, so the buttons are known when the list fills itself. Until then it
    // stays transparent, which hides the filling and the jump to the bottom.
    list->dataParent = data;
    Node(list->content()).Child("Old");
    EXPECT_EQ(list->Object()->Get<AlphaGroup>()->alpha, 0);
    Run(0.1);
    EXPECT_EQ(list->Object()->Get<AlphaGroup>()->alpha, 1);
    EXPECT_EQ(list->content()->Size().y, 700);
    EXPECT_NEAR(view->ScrollPosition().y, 0, 0.001);
    list->ToTop();
    // Caught on the way: after a quarter of a second the list is halfway from 0 to 1.
    Run(0.25);
    EXPECT_NEAR(view->ScrollPosition().y, 0.5, 0.001);
}

TEST_F(ScrollListsTest, TheBuilderMakesAListWhoseItemsCanBeDraggedOut) {
    Node apple;
    Ref<SampleScrollViewCreater> builder;
    Build([&] {
        const Node node = canvas.Child("Builder");
        apple = node.Art("苹果", "goods/苹果").Touchable();
        apple.Child("Shine");
        node.Art("梨", "goods/梨").Touchable();
        builder = node.Add<SampleScrollViewCreater>();
        builder->BG = Node::Template("BG").Sized(150, 400);
        // The first names go on the items in the list, the second on the copies dragged out of it,
        // so a copy has ScaleDown but no SampleScrollViewButton.
        builder->itemComponentNames = {"SampleScrollViewButton"};
        builder->prefabComponentNames = {"ScaleDown"};
        builder->EditorInit();
    });
    Run(0.1);
    // The apple itself was moved into a frame made from BG. The frame keeps the template's width
    // of 150, but not its height of 400.
    EXPECT_TRUE(Near(apple->Parent()->Size(), {150, 170}));
    EXPECT_FALSE(builder->itemsParent);
    finger.Down(apple);
    // Pulling sideways, across the list's direction, takes a copy out and leaves the apple in the
    // list.
    finger.MoveTo(Spot(apple, {300, 0}));
    ASSERT_EQ(DragBtn::ActiveDragBtns().size(), 1u);
    const Ref<SceneObject> copy = DragBtn::ActiveDragBtns()[0]->Object();
    EXPECT_TRUE(copy->Get<ScaleDown>() && !copy->Get<SampleScrollViewButton>());
    EXPECT_TRUE(apple.Get<SampleScrollViewButton>());
}

}  // namespace
}  // namespace shop
