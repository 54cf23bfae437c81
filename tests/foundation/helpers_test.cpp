/*
 * Tests small helpers for messages, sound, searching, coordinates and touches in the scene that
 * GameTest provides. Most tests build a few nodes under `canvas`, act through a helper or through
 * `finger`, and then look at the components, the sounds played or the logged errors. The three
 * suite names are aliases of one fixture and differ only in how the results are grouped.
 */
#include "foundation/helpers/array_tools.h"
#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/scene_helpers.h"
#include "foundation/sound/my_play_sound.h"
#include "foundation/sound/sound_controls.h"
#include "support/game_test.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

// Notes the value of each "Play" message, which shows how often one arrived as well as what it
// carried.
class Inbox : public Extends<Inbox> {
public:
    Refs<SceneObject> received;

    void Play(Ref<SceneObject> value) { received.push_back(value); }
};

using MessageTest = GameTest;
using SoundControlTest = GameTest;
using HelperTest = GameTest;

TEST_F(MessageTest, ReachesEveryReceiverProvidedTheNamedComponentIsThere) {
    const Node target = canvas.Child("Target");
    const Refs<Inbox> inboxes{target.Add<Inbox>(), target.Add<Inbox>()};
    target.Add<Clip>();
    EXPECT_TRUE(MyMessage(target, "Play", "Clip", canvas).SendMessage());
    // The target has no Button, so this message logs an error and reaches nobody. Each inbox
    // therefore holds one value, not two.
    MyMessage(target, "Play", "Button").SendMessage();
    EXPECT_EQ(TakeErrors().size(), 1u);
    for (const auto& inbox : inboxes) EXPECT_EQ(inbox->received, Refs<SceneObject>{canvas});

    const MyMessage late(target);
    target->DestroyNow();
    // A message may outlive its target. Sending it then reports false.
    EXPECT_FALSE(late.SendMessage());
}

TEST_F(MessageTest, ItsValueFollowsACopiedObjectButNotACopiedMessage) {
    const Node step = Node::Template("Step");
    step.Add<Inbox>();
    const auto start = step.Add<MyGameStart>();
    start->myMessage = {step, "Play", "", step};
    // Copying the message alone drops its value.
    EXPECT_FALSE(MyMessage(start->myMessage).value);

    const Ref<SceneObject> copy = step->Copy(canvas);
    Run(0.1);
    // In a copied object, target and value point to the copy: its own inbox receives the copy and
    // not the template.
    EXPECT_EQ(copy->Get<Inbox>()->received, Refs<SceneObject>{copy});
}

TEST_F(SoundControlTest, AButtonWithAPressRelaySoundsOnPressAndOnClick) {
    const Node button = canvas.Child("Button").Touchable();
    button.Add<Button>();
    button.Add<PointerDown>();
    button.Add<MyButtonSound>();
    Run(0.2);
    finger.Down(button);
    EXPECT_EQ(TimesPlayed("click_btn"), 1);
    finger.Up();
    // Lifting the finger on the button completes the click, which adds a second sound to that of
    // the press.
    EXPECT_EQ(TimesPlayed("click_btn"), 2);

    MyPlaySound::PlayDef(static_cast<SoundName>(7), 0);
    Frame();
    // The count stays at two, so the call with value 7 has played nothing.
    EXPECT_EQ(speaker->played.size(), 2u);
}

TEST_F(SoundControlTest, TheMusicButtonSwitchesOnlyTheMusicAndShowsIt) {
    const Node button = canvas.Child("Music").Touchable();
    const auto script = button.Add<MusicBtnScript>();
    script->btn = button.Add<Button>();
    script->openSprite = Picture::FromBitmap({1, 1});
    script->closeSprite = Picture::FromBitmap({1, 1});
    Run(0.6);
    // Music is on at the start, so the first tap turns it off and the second on again.
    for (const bool on : {false, true}) {
        finger.Tap(button);
        EXPECT_EQ(Music::IsMusicOn(), on);
        EXPECT_TRUE(Music::AreEffectsOn());
        EXPECT_EQ(button.Get<Image>()->picture, on ? script->openSprite : script->closeSprite);
    }
}

TEST_F(HelperTest, AnEntityHasItsTemplatesNameButNotItsPlacement) {
    const auto cup = GameObjectTools::CreateEntity(Node::Template("Cup(Clone)").At(30, 40).Scaled(2), canvas);
    EXPECT_EQ(cup->name, "Cup");
    EXPECT_TRUE(Near(cup->LocalPosition(), Vec3{0}));
    EXPECT_TRUE(Near(cup->LocalScale(), Vec3{1}));
}

TEST_F(HelperTest, RandomItemsComeFromDifferentPositions) {
    const std::vector<int> items{1, 2, 3, 4, 5};
    // Positions are not drawn twice, so asking for 9 of 5 items gives 5, and a negative number
    // gives none.
    for (const auto& [asked, given] : {std::pair{-1, 0u}, {0, 0u}, {3, 3u}, {9, 5u}}) {
        const std::vector<int> drawn = ArrayTools::GetRandomItem(items, asked);
        EXPECT_EQ(drawn.size(), given);
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), given);
    }
    // Two goods share a name, so asking for three gives two, with the earlier "pear". Sorting puts
    // "pear" before "Plum", which plain byte order would not, as capitals come first there.
    const Refs<SceneObject> goods{canvas.Child("pear"), canvas.Child("Plum"), canvas.Child("pear")};
    EXPECT_EQ(ArrayTools::Sort(ArrayTools::GetRandomDistinctItem(goods, 3)),
              (Refs<SceneObject>{goods[0], goods[1]}));
}

TEST_F(HelperTest, TheClosestIsTheEarlierOfATieAndMayNeedACollider) {
    // The null entry must be skipped. Left and Right are both 50 away, and Left wins as the
    // earlier.
    const Refs<SceneObject> all{nullptr, canvas.Child("Left").At(-50, 0), canvas.Child("Right").At(50, 0),
                                canvas.Child("Far").At(300, 0)};
    EXPECT_EQ(MethodExtensionForTransform::GetClosestChild(canvas, all), all[1]);
    EXPECT_FALSE(VectorTools::GetClosestTran(canvas, all));
    all[3]->Add<BoxCollider>();
    // Far is six times as distant as the others, but the only one with a collider.
    EXPECT_EQ(VectorTools::GetClosestTran(canvas, all), all[3]);
}

TEST_F(HelperTest, SearchesByNameAndByVisibility) {
    const Node faint = canvas.Child("Before").Faded(0.3f);
    const Node lower = canvas.Child("Shop_button");
    EXPECT_EQ(MethodExtensionForTransform::FindWithStartName(canvas, "b"), faint);
    // Names are compared in lower case but the text asked for is not, so a capital finds nothing.
    EXPECT_FALSE(MethodExtensionForTransform::FindWithStartName(canvas, "B"));
    // "Before" comes first but is faded to 0.3, so the search passes over it.
    EXPECT_EQ(TransformTools::GetActiveTran(canvas), lower);
    EXPECT_EQ(GameObjectSelecter::FindButton("Shop"), lower);
    const Node exact = canvas.Child("Shop_Btn");
    // "Shop_Btn" is preferred to "Shop_button", although it was added later.
    EXPECT_EQ(GameObjectSelecter::FindButton("Shop"), exact);
}

TEST_F(HelperTest, ConvertsPixelsAndRoundsHalvesToEven) {
    Screen::Resize({2560, 1440});
    // The point lies 1280 pixels right of the centre. The screen is twice as wide as the canvas,
    // which makes that 640 units.
    EXPECT_TRUE(Near(CoordinateConversion::Screen2UI({2560, 720}, canvas.Get<Canvas>()), Vec2{640, 0}));
    // The corner lies at (-640, -360) on the canvas, and a hundredth of that in world units.
    EXPECT_TRUE(Near(CoordinateConversion::GetLeftBottom(canvas.Child("Any")), Vec3{-6.4f, -3.6f, 0}));
    EXPECT_EQ(Point(2.5f, 3.5f), Point(2, 4));
}

TEST_F(HelperTest, ATapOnATransparentPartReachesWhatLiesBelow) {
    const Node below = canvas.Child("Below").Sized(400, 400).Touchable();
    const Node shape = canvas.Child("Shape").Sized(200, 200);
    Picture& picture = shape.Add<Image>()->picture;
    picture = Picture::FromBitmap({2, 2, {255, 255, 255, 255}});
    // One pixel of the 2 by 2 picture covers a 100 by 100 quarter of the shape. The tap at (50,
    // 50) is in the middle of the clear quarter, the one at (-50, -50) in the opposite one.
    picture.SetPixel(1, 1, kClear);
    shape.Touchable().Add<TransparentAreaClick>();
    int belowTaps = 0, shapeTaps = 0;
    below.Add<PointerDown>()->trigger.Add(Counting(belowTaps));
    shape.Add<PointerDown>()->trigger.Add(Counting(shapeTaps));
    Frame();
    finger.Tap(Spot(shape, {50, 50}));
    finger.Tap(Spot(shape, {-50, -50}));
    EXPECT_EQ(std::pair(belowTaps, shapeTaps), std::pair(1, 1));
}

TEST_F(HelperTest, AKeptObjectIsNotDoubledByALaterScene) {
    const auto scene = [] { Node::Root("Music").Add<DontDestoryGO>(); };
    Build(scene);
    const Refs<DontDestoryGO> first{Scene::Find<DontDestoryGO>()};
    Build(scene);
    // The second build makes another "Music" node, but only the very object from the first may
    // remain.
    EXPECT_EQ(Scene::FindAll<DontDestoryGO>(), first);
}

}  // namespace
}  // namespace shop
