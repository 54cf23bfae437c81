/*
 * Drives the pickers with a scripted finger over a scrolling row of four fruit and a plate that
 * holds one faded look per fruit. A pick goes from the touched item through the picker's message
 * to the plate, and is read back as the names of the looks whose alpha is above zero. BuildPicker
 * has to run before Item is used, because Item searches the row that it fills. Carried copies and
 * stickers are not kept by the fixture; the tests find them in the scene or through static calls
 * on their classes.
 */
#include "content/kit/lists.h"
#include "interaction/pickers/change_display_manager.h"
#include "interaction/pickers/dress_up_list.h"
#include "interaction/pickers/picker_lists.h"
#include "interaction/pickers/scroll_view_drag_item.h"
#include "support/game_test.h"
#include "ui/lists/scroll_lists.h"
#include "ui/lists/selection_highlight.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

// The plate's looks and the row's packs are made from this list in the same order, so one index
// serves for both.
constexpr const char* kFruit[] = {"苹果", "梨", "桃", "香蕉"};

// Stands at the receiving end of a picker's drag messages and keeps what they send in order, so a
// test can check both their number and their argument.
class StickerBoard : public Extends<StickerBoard> {
public:
    Refs<SceneObject> heard;

    void Play(Ref<SceneObject> sticker) { heard.push_back(sticker); }
};

/// A short row of fruit along the bottom, and a plate that shows the chosen one.
class PickersTest : public GameTest {
protected:
    Node Plate(float x) {
        const Node node = canvas.Child("Plate").At(x, 150);
        node.Add<TriggerActivation>();
        node.Add<ChangeDisplayManager>();
        for (const char* name : kFruit) node.Child(name).Faded(0);
        return node;
    }
    // `more` runs last but still inside the build, when the plate, the list and the picker exist,
    // so a test can add to them or change their settings there.
    template <class Picker = ScrollViewWithDragCreateBtn>
    void BuildPicker(const std::function<void()>& more = [] {}) {
        Build([&] {
            plate = Plate(0);
            list = canvas.Child("List").Sized(300, 100).At(0, -200);
            rows = content::MakeScrollList(list, Axis::Horizontal)->content;
            const auto picker = list.Add<Picker>();
            picker->triggerGameObject = plate;
            picker->clickMsg = MyMessage(plate, "ChangeDisplay");
            for (const char* name : kFruit) {
                picker->InitItem(rows.Child("Pack").Art(name, Format("goods/{}", name)).Touchable());
            }
            more();
        });
    }
    // The index selects the pack and also the name looked up inside it, so it must stay below four
    // and the packs must keep the order they were built in.
    Ref<SceneObject> Item(int index) const { return rows->Child(index)->Find(kFruit[index]); }
    // Names are joined without a separator, so two looks left on together would read 苹果梨 and fail
    // a comparison with a single name.
    static std::string Shown(Ref<SceneObject> target) {
        std::string names;
        for (const Ref<SceneObject>& look : target->Children()) {
            if (look->Get<AlphaGroup>()->alpha > 0) names += look->name;
        }
        return names;
    }

    Node plate;
    Node list;
    Node rows;
};

TEST_F(PickersTest, ATapOrADragOntoTheTargetPicksAndASwipeAlongOnlyScrolls) {
    BuildPicker();
    finger.Tap(Item(0));
    EXPECT_EQ(Shown(plate), "苹果");
    finger.Drag(Item(1), plate);
    EXPECT_EQ(Shown(plate), "梨");
    EXPECT_FALSE(Scene::Find<DragBtn>());
    // Two picks have been made by now, yet one highlight is expected, and it must sit in the pack
    // picked last.
    ASSERT_EQ(Scene::FindAll<ItemSelectEffectBG>().size(), 1u);
    EXPECT_EQ(ItemSelectEffectBG::instance()->Object(), rows->Child(1)->Child(0));

    // This drag ends at a screen point away from the plate, so the pick stays at 梨 while the list
    // scrolls to its far end, position 1.
    finger.Drag(Item(2), Vec2{600, 160});
    Run(1);
    EXPECT_EQ(Shown(plate), "梨");
    EXPECT_NEAR(list.Get<ScrollView>()->ScrollPosition().x, 1, 0.01);
}

TEST_F(PickersTest, ACopyLetGoEarlyGlidesHomeWhateverTheFingerDoesNext) {
    BuildPicker();
    finger.Drag(Item(0), Spot(Item(0), {0, 200}));
    const Ref<DragBtn> copy = Scene::Find<DragBtn>();
    // Pressing the plate while the copy is still flying must neither pick the fruit nor call the
    // copy back to the finger.
    finger.Down(plate);
    // After 0.55 seconds the copy is almost home but still exists; 0.25 seconds later it is
    // destroyed and its Ref tests false.
    Run(0.55);
    EXPECT_TRUE(Near(copy->Object()->Position(), Item(0)->Position(), 0.2f));
    Run(0.25);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(DragBtn::ActiveDragBtns().empty());
    EXPECT_EQ(Shown(plate), "");
}

TEST_F(PickersTest, TheSceneMayEndWhileACopyIsCarried) {
    BuildPicker();
    finger.Down(Item(0));
    finger.MoveTo(Spot(Item(0), {0, 60}), 0.05);
    ASSERT_TRUE(Scene::Find<DragBtn>());
    // The second build replaces the scene while the finger is still down. The move and release
    // that follow belong to a press from the old scene, so they must leave the new plate empty,
    // while a fresh drag must work.
    BuildPicker();
    finger.MoveTo(plate);
    finger.Up();
    EXPECT_EQ(Shown(plate), "");
    finger.Drag(Item(1), plate);
    EXPECT_EQ(Shown(plate), "梨");
    DragBtn::ClearGroup("none");
    EXPECT_TRUE(DragBtn::ActiveDragBtns().empty());
}

TEST_F(PickersTest, AStickerReportsItselfAndStaysUntilItsGroupIsCleared) {
    BuildPicker<ScrollViewWithDragCreateBtn2>([&] {
        canvas.Add<StickerBoard>();
        const auto picker = list.Get<ScrollViewWithDragCreateBtn2>();
        // Start and end share one message, so a single drag is heard twice with the same sticker.
        picker->dragStartMsg = picker->dragEndMsg = MyMessage(canvas);
    });
    finger.Drag(Item(0), Vec2{540, 600});
    Run(1);
    const Ref<SceneObject> sticker = Scene::Find<ScrollViewDragItem>()->Object();
    EXPECT_EQ(canvas.Get<StickerBoard>()->heard, Refs<SceneObject>(2, sticker));
    EXPECT_TRUE(Near(sticker->Position(), Screen::ToWorld({540, 600})));
    // Clearing a different group must leave the sticker alone. A frame is run before each check so
    // that a removal put off to the end of the frame would show.
    ScrollViewDragItem::ClearGroup("other");
    Frame();
    EXPECT_TRUE(sticker);
    ScrollViewDragItem::ClearGroup("");
    Frame();
    EXPECT_FALSE(sticker);
}

TEST_F(PickersTest, AChainOfTargetsChangesOnceEachEvenWhenItLoops) {
    const auto first = Plate(0).Get<ChangeDisplayManager>();
    const auto second = Plate(200).Get<ChangeDisplayManager>();
    first->Association = second;
    // The targets point at each other, so a change passed on without a stop would go round for
    // good. Two calls must give two changes on the second target, and as both come without time
    // passing between them, the sound is expected once.
    second->Association = first;
    int changes = 0;
    second->changeDisplayEvent.Add(Counting(changes));
    first->ChangeDisplayWithName("梨", true);
    first->ChangeDisplayWithName("桃", true);
    Run(0.1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(second->GetActiveName(), "桃");
    EXPECT_EQ(TimesPlayed("换装小件"), 1);
}

TEST_F(PickersTest, TheDressUpListParadesThenFinishesOnceAfterAChange) {
    Ref<ScrollViewWithDressUpBtn> dressUp;
    BuildPicker([&] {
        list.Add<SampleScrollView2>();
        dressUp = list.Add<ScrollViewWithDressUpBtn>();
        dressUp->triggerGameObject = plate;
        dressUp->finishBtn = canvas.Child("Finish").At(500, 200).Touchable();
        dressUp->finishBtn->Add<ViewItemDisplay>();
        dressUp->leftBtn = canvas.Child("Left").At(-300, -200).Touchable().Add<Button>();
        dressUp->rightBtn = canvas.Child("Right").At(300, -200).Touchable().Add<Button>();
    });
    const auto finish = dressUp->finishBtn->Get<ViewItemDisplay>();
    int finishes = 0;
    dressUp->finEvent.Add(Counting(finishes));
    dressUp->Play();
    // The second call comes while the parade is running and must not upset it.
    dressUp->Play();
    Run(1.2);
    // The arrow for the end already reached is hidden; after moving to the other end the two
    // arrows swap.
    EXPECT_FALSE(dressUp->rightBtn->Object()->IsActive());
    finger.Tap(dressUp->leftBtn->Object());
    Run(0.6);
    EXPECT_TRUE(dressUp->rightBtn->Object()->IsActive() && !dressUp->leftBtn->Object()->IsActive());
    // No fruit has been picked yet, so the finish button must still be hidden.
    EXPECT_FALSE(finish->isShowing());

    finger.Tap(Item(0));
    Run(1);
    finger.Tap(dressUp->finishBtn);
    // The second tap lands on a button that has already been used, and must not raise finEvent
    // again.
    finger.Tap(dressUp->finishBtn);
    Run(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(finish->isShowing());

    const Node other = Plate(-100);
    dressUp->ChangeTriggerGameObject(other);
    finger.Tap(Item(2));
    EXPECT_EQ(Shown(other), "桃");
    finger.Drag(Item(1), other);
    // One string checks both plates: 梨 is on the new one, and 苹果 is still on the old one from the
    // first tap. BuildPicker had set the picker on this list to the old plate, so the switch has
    // to hold for drags as well as taps.
    EXPECT_EQ(Shown(other) + Shown(plate), "梨苹果");
}

}  // namespace
}  // namespace shop
