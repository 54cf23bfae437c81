/*
 * Builds a wardrobe without the full scene, so that each test can set up just the fields and
 * buttons it is about. The settings are made inside the build, before the first frames run, and
 * the outcome is mostly read back as saved text. The tests cover when the finish button appears,
 * how item buttons are limited, what is restored at the start, and what the two ways of finishing
 * do.
 */
#include "DressUpSystem/wardrobe/dress_up_buttons.h"
#include "DressUpSystem/wardrobe/dress_up_entity.h"
#include "DressUpSystem/wardrobe/finish_checks.h"
#include "content/kit/feedback.h"
#include "content/scenes/wardrobe/wardrobe_parts.h"
#include "interaction/paint/image_change.h"
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

class WardrobeTest : public GameTest {
protected:
    /// A wardrobe with its model and a finish button, but no lists.
    void BuildWardrobe(const std::function<void(Node)>& adjust) {
        Build([&] {
            content::AddFeedback(canvas);
            const Node root = canvas.Layer("Wardrobe");
            wardrobe = root.Add<DressUpSystemCreate2>();
            content::AddModel(wardrobe);
            wardrobe->finishBtn = root.Child("Finish").At(400, 0).Touchable();
            finish = wardrobe->finishBtn->Add<ViewItemDisplay>();
            adjust(root);
        });
        Run(0.1);
    }
    // Needs `wardrobe`, so it can be called only once the build has created it, as from `adjust`.
    // Buttons join the list in the order of the calls, which decides the default item when no
    // default outfit is set.
    Node AddItemButton(const std::string& type, const std::string& item, float x) {
        const Node button = canvas.Child(item).At(x, 200).Touchable();
        wardrobe->class2DataList.push_back(content::AddEntry(button, DressUpLayer::Class2, type, item));
        button.Add<DressUpClass2BtnClick>()->modelManager = wardrobe;
        return button;
    }
    // Reads under the wardrobe's own `DataKey`, which is separate from the `LoadDataKey` that a
    // display model may load from.
    std::string Saved() const {
        wardrobe->SaveData();
        return Prefs::GetText(wardrobe->DataKey);
    }

    Ref<DressUpSystemCreate2> wardrobe;
    Ref<ViewItemDisplay> finish;
};

TEST_F(WardrobeTest, EachFinishCheckShowsTheButtonAtItsOwnLastChange) {
    const std::vector<std::string> targets{"hair", "tops", "shoes"};
    // Each list ends with the change that must bring the button up. The first check counts any
    // three changes. The second waits until hair, tops and shoes have each changed, so repeats and
    // hats do not help. The third counts three changes among the target types, so hair may repeat
    // but hats are passed over.
    const struct {
        std::function<void(Node)> add;
        std::vector<std::string> changes;
    } cases[]{
        {[](Node root) { root->Find("Finish")->Add<DressUpFinishBtn>(); }, {"hats", "hats", "hats"}},
        {[&](Node root) { root.Add<DressUpFinishCheck>()->targetTypeNames = targets; },
         {"hair", "hair", "hair", "hats", "tops", "shoes"}},
        {[&](Node root) { root.Add<DressUpFinishCheck2>()->targetTypeNames = targets; },
         {"hair", "hats", "hair", "hair"}},
    };
    for (const auto& [add, changes] : cases) {
        BuildWardrobe(add);
        for (const std::string& type : changes) {
            EXPECT_FALSE(finish->isShowing());
            // The same entity is chosen each time, so choosing an item again counts as a change
            // too.
            wardrobe->ChangeItem(wardrobe->EntitiesOf(type).front(), false);
            Run(0.1);
        }
        EXPECT_TRUE(finish->isShowing());
    }
}

TEST_F(WardrobeTest, ItemButtonsShareOneLimitAndClearInAnyCaseEmptiesTheType) {
    Node crown, pirate, clear;
    BuildWardrobe([&](Node) {
        wardrobe->saveTypes = {"hats"};
        crown = AddItemButton("hats", "crown", 0);
        pirate = AddItemButton("hats", "pirate", 120);
        clear = AddItemButton("hats", "cLEAR", 240);
    });
    // No time is run between the two presses, so the second falls within the limit begun by the
    // first and the crown stays. The 0.2 seconds further down let the limit pass before the clear
    // button is tapped.
    for (const Node& button : {crown, pirate}) {
        finger.Down(button);
        finger.Up();
    }
    EXPECT_EQ(Saved(), "{hats|crown}&");
    Run(0.2);
    finger.Tap(clear);
    EXPECT_EQ(Saved(), "{hats|Clear}&");
}

TEST_F(WardrobeTest, ADisplayModelRestoresTheListedTypesPaintingsIncluded) {
    Prefs::SetText("Other", "{hats|crown}&{paint|stars}&{glasses|round}&");
    BuildWardrobe([&](Node) {
        wardrobe->isDisplayModel = wardrobe->autoLoad = true;
        wardrobe->LoadDataKey = "Other";
        // Hats are left out here but saved below, so the stored crown is ignored and the default
        // cap appears in the result.
        wardrobe->loadTypes = {"paint", "glasses"};
        wardrobe->saveTypes = {"paint", "glasses", "hats"};
    });
    EXPECT_EQ(Saved(), "{paint|stars}&{glasses|round}&{hats|shop_cap}&");
}

TEST_F(WardrobeTest, ADisplayModelThatRestoresNothingLeavesAPaintingAsItWas) {
    Ref<ImageChange> painting;
    BuildWardrobe([&](Node) {
        wardrobe->isDisplayModel = true;
        for (const auto& entity : wardrobe->entityDataList) {
            if (!painting) painting = entity->Object()->Get<ImageChange>();
        }
        // Made active before the first frames, so a start that reset or completed paintings would
        // show up in the checks below.
        painting->Object()->SetActive(true);
    });
    EXPECT_TRUE(painting->Object()->IsActive());
    EXPECT_EQ(painting->completion, 0);
}

TEST_F(WardrobeTest, WithoutADefaultOutfitTheFirstButtonOfEachTypeIsWorn) {
    BuildWardrobe([&](Node) {
        wardrobe->autoLoad = true;
        wardrobe->DefItemList.clear();
        wardrobe->saveTypes = {"hats", "glasses"};
        // Added before the crown, so `Clear` is the default for hats although a real item follows.
        AddItemButton("hats", "Clear", 0);
        AddItemButton("hats", "crown", 120);
        AddItemButton("glasses", "hearts", 240);
    });
    EXPECT_EQ(Saved(), "{glasses|hearts}&{hats|Clear}&");
}

TEST_F(WardrobeTest, AnImmediateFinishLetsTheButtonThatBringsTheListsBackEndTheHideItHasBegun) {
    Ref<ViewItemDisplay> showLists;
    int ends = 0;
    BuildWardrobe([&](Node root) {
        showLists = wardrobe->class1ShowBtnView = root.Child("ShowLists").Add<ViewItemDisplay>();
        showLists->finishDelegate.Bind(Counting(ends));
    });
    showLists->Show();
    Run(1);
    showLists->Hide();
    Run(0.05);
    wardrobe->FinishImmediately();
    Run(1);
    // One end belongs to the show and one to the hide. The immediate finish comes 0.05 seconds
    // into the hide, and must neither swallow its end nor add another.
    EXPECT_EQ(ends, 2);
}

TEST_F(WardrobeTest, FinishingSavesTheOutfitUnlessItIsImmediate) {
    int finished = 0;
    BuildWardrobe([&](Node) { wardrobe->finEvent.Bind(Counting(finished)); });
    // The immediate finish goes first, while the stored outfit is still empty, since `Finish`
    // writes it. Both raise the finish event, which makes two.
    wardrobe->FinishImmediately();
    EXPECT_EQ(Prefs::GetText("DressUpData"), "");
    wardrobe->Finish();
    EXPECT_NE(Prefs::GetText("DressUpData"), "");
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace shop
