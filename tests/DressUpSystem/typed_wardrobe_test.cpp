/*
 * Assembles a small wardrobe from named nodes and checks how a chosen category and item reach the
 * layers of the model. The builder's packages are turned into the item, category and id lists,
 * then the UI and the default model are made, and the game controller is wired up last. Most tests
 * tap a category first and an item second, because an item change has no effect until a type is
 * chosen. Results are read from the ids of the active pictures in a layer.
 */
#include "DressUpSystem/typed/dress_up_builder.h"
#include "DressUpSystem/typed/dress_up_game_controller.h"
#include "content/kit/feedback.h"
#include "content/kit/panels.h"
#include "foundation/scene_helpers.h"
#include "interaction/paint/image_change.h"
#include "support/game_test.h"

namespace shop {
namespace {

using enum DressType;

class TypedWardrobeTest : public GameTest {
protected:
    /// Three coats, and three hairdos in two layers, under the standard names.
    void BuildWardrobe(bool withCategoryGrid = false) {
        Build([&] {
            content::AddEffectSpawner(canvas);
            root = canvas.Layer("Wardrobe");
            root.Child("Class1_衣服").At(-500, 100).Touchable();
            root.Child("Class1_头发").At(-500, -100).Touchable();
            root.Child("Class1_unknown");
            // Hair has two layers, so one choice must change both. The shoe layer has no `Class2_`
            // node to go with it, and is reported once instead of becoming a third type.
            for (const char* name : {"Class2_衣服", "Class2_头发", "Entity1_衣服", "Entity1_头发",
                                     "Entity3_头发", "Entity2_鞋"}) {
                const Node parent = root.Child(name);
                // Ids run from 0 to 2 in every layer, so the digits that `Worn` returns can be
                // compared between layers.
                for (int id = 0; id < 3; ++id) parent.Child("Picture").Inactive().Add<DataInt>()->TypeId = id;
            }
            model = root.Child("Model");
            model.Add<ModelScaleController>()->zoomScale = Vec3{2};

            builder = root.Add<DressUpSystemCreate>();
            builder->CreateList1 = withCategoryGrid;
            builder->SetFilePath();
            builder->CreateData();
            builder->dressData = Node::Template("Data").Add<DressData>();
            // Each package gives one entry to each of the three lists. They are filled before
            // `AddUI` and `SetDefaultModel` run.
            for (const auto& package : builder->PackageList) {
                builder->dressData->AddItem(builder->CreateDataList(package.dressType, package.iconPackage));
                builder->dressClass1Data->AddItem({package.dressType});
                builder->dressClass2Data->AddItem({package.dressType, {0, 1, 2}});
            }
            builder->AddUI();
            builder->SetDefaultModel();

            game = root.Add<DressUpGameController>();
            game->class1Btn = root->Find("Class1_衣服")->Get<Class1Btn>();
            game->nextStepBtn = content::MakePopUp(root.Child("Next"));
            game->BGSpaceBtn = root.Child("Background").At(-200, 0).Touchable().Add<Button>();
        });
        items = DressClass2Manager::Instance();
    }

    void Tap(Ref<SceneObject> object) {
        finger.Tap(object);
        Run(1.2);
    }
    void TapItem(int index) { Tap(items->gridAdapter->CellAt(index)); }

    /// The ids of a layer's active pictures, as digits.
    std::string Worn(const std::string& layer) const {
        std::string ids;
        for (const auto& label : root->Find(layer)->GetAllInChildren<DataInt>())
            ids += std::to_string(label->TypeId);
        return ids;
    }

    Node root;
    Node model;
    Ref<DressUpSystemCreate> builder;
    Ref<DressUpGameController> game;
    Ref<DressClass2Manager> items;
};

TEST_F(TypedWardrobeTest, ItemsAreFoundAcrossTheListsOfTheirType) {
    const auto data = Node::Template("Data").Add<DressData>();
    // Hair is split over two lists and id 3 also exists as a coat, so a lookup must match the type
    // and go on past the first hair list. Id 4 is a coat only, so asking for it as hair finds
    // nothing and is logged.
    data->dataList = {{Coat, {{3}, {4}}}, {Hair, {{1}}}, {Hair, {{3, canvas}}}};
    EXPECT_EQ(data->GetItemWithId(Hair, 3).value().iconPrefab, canvas);
    EXPECT_FALSE(data->GetItemWithId(Hair, 4));
    EXPECT_EQ(TimesLogged("dressItem is not exist"), 1);
}

TEST_F(TypedWardrobeTest, ANameListedTwiceKeepsItsFirstType) {
    const auto names = Node::Template("Names").Add<DressTypeCorrespondence>();
    // The first name already belongs to `Hair` and keeps that type, with an error. The second is
    // accepted, but only as a whole: its first character alone finds `Error`.
    names->dataList.push_back({Other1, {"头发", "帽子"}});
    EXPECT_EQ(names->GetAllRelationship().size(), 11U);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                                "定义错误，有重复的customName:头发,dressType1:Hair,dressType2:Other1"});
    EXPECT_EQ(names->GetDress("头发"), Hair);
    EXPECT_EQ(names->GetDress("帽"), Error);
}

TEST_F(TypedWardrobeTest, TheBuildersWardrobeDressesEveryLayerOfTheChosenType) {
    BuildWardrobe();
    EXPECT_EQ(builder->typePackageList.size(), 2U);
    EXPECT_EQ(TimesLogged("dressUpResourcePackage is null:Shoe"), 1);
    DressUpEvent::ChangeItem(1);
    EXPECT_EQ(Worn("Entity1_衣服"), "0") << "no category has been chosen";

    Tap(root->Find("Class1_头发"));
    TapItem(2);
    // Reads as 2 and 2 for the two hair layers, then 0 for the coat, which keeps its default.
    EXPECT_EQ(Worn("Entity1_头发") + Worn("Entity3_头发") + Worn("Entity1_衣服"), "220");
    EXPECT_TRUE(items->gridAdapter->CellAt(2)->Get<Class2GridAdapterItem>()->selectedLightGO->IsActive());
    EXPECT_FLOAT_EQ(model->LocalScale().x, 2);

    Tap(root->Find("Class1_衣服"));
    // The selected index does not carry over to another category, where the same cell would stand
    // for a different item.
    EXPECT_EQ(items->gridAdapter->selectedIndex, -1);
    EXPECT_FLOAT_EQ(model->LocalScale().x, 1);
}

TEST_F(TypedWardrobeTest, AnItemButtonOutsideTheGridDressesTheModelToo) {
    BuildWardrobe();
    const auto button = items->btnPrefab->Copy(canvas)->Get<Class2Btn>();
    // The button is given an id only, before any category is chosen. The type comes from the
    // category that is current when it is tapped.
    button->SetData({2});
    Tap(root->Find("Class1_衣服"));
    Tap(button->Object());
    EXPECT_EQ(Worn("Entity1_衣服"), "2");
    EXPECT_EQ(TimesPlayed("换装小件"), 1);
}

TEST_F(TypedWardrobeTest, TheShownCategoryComesBackAsItWas) {
    BuildWardrobe();
    Tap(root->Find("Class1_头发"));
    TapItem(1);
    Tap(root->Find("Background"));
    EXPECT_FALSE(items->Object()->Get<ViewItemDisplay>()->isShowing());
    Tap(root->Find("Class1_头发"));
    EXPECT_TRUE(items->Object()->Get<ViewItemDisplay>()->isShowing());
    // Hiding the panel and choosing the same category again keeps the selection, unlike a change
    // of category.
    EXPECT_EQ(items->gridAdapter->selectedIndex, 1);
}

TEST_F(TypedWardrobeTest, MissingDataLeavesACellThatDoesNothing) {
    BuildWardrobe();
    // Cell 0 now asks for id 9, which no list holds, and cell 1 for id 1. Tapping cell 1 and then
    // cell 0 must leave coat 1 on.
    builder->dressClass2Data->dataList[0].dressItems = {9, 1};
    Tap(root->Find("Class1_衣服"));
    TapItem(1);
    TapItem(0);
    EXPECT_EQ(Worn("Entity1_衣服"), "1");

    items->dressClass2Data = {};
    Tap(root->Find("Class1_头发"));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"data is null!"});
}

TEST_F(TypedWardrobeTest, TheOpeningRespectsAnEarlyChoiceAndAlwaysOffersTheWayOn) {
    for (const bool withGrid : {false, true}) {
        for (const bool choosesEarly : {false, true}) {
            BuildWardrobe(withGrid);
            game->Play();
            // The tap comes straight after `Play`, before any time has passed, so the opening
            // still has its own choice of the coat ahead of it and must not replace the hair.
            if (choosesEarly) finger.Tap(root->Find("Class1_头发"));
            Run(4);
            EXPECT_EQ(items->dressType, choosesEarly ? Hair : Coat);
            EXPECT_TRUE(game->nextStepBtn->isShowing());
        }
    }
}

TEST_F(TypedWardrobeTest, AnOldPaintingStaysUntilItHasBeenRubbed) {
    BuildWardrobe();
    const Ref<SceneObject> layer = root->Find("Entity1_衣服");
    const auto painting = layer->Child(1)->Add<ImageChange>();
    painting->originTexture = Picture::Named("ui/dot");
    // A picture this small lets one stroke at its centre decide the pixel at (10, 10), which
    // `shows` looks at.
    painting->width = painting->height = 20;
    const auto choose = [&](int id) {
        // Goes to the model manager directly, without buttons, so that choices can follow each
        // other with no stroke between them.
        root.Get<DressModelManager>()->EntitySetDisplay(layer, id);
        Frame();
    };
    const auto stroke = [&] {
        painting->DisplayOriginColor(Vec3{0}, {});
        Run(0.5);
    };
    const auto shows = [&] { return painting->Object()->IsActive() && !painting->IsEmpty(10, 10); };

    choose(1);
    choose(0);
    stroke();
    EXPECT_FALSE(shows()) << "it was passed over before any stroke";

    // Chosen again, the painting is active but still blank until the stroke. Once painted, it
    // survives two further choices and goes only with the next stroke.
    choose(1);
    EXPECT_FALSE(shows());
    stroke();
    choose(0);
    choose(2);
    EXPECT_TRUE(shows());
    stroke();
    EXPECT_FALSE(shows());
    choose(0);
    EXPECT_EQ(Worn("Entity1_衣服"), "0");
}

}  // namespace
}  // namespace shop
