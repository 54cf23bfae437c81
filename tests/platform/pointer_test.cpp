/*
 * Feeds touches and keys into the input and checks which object is topmost, which handlers hear of
 * it and in what order. Spies append to one text in the run's state, so a single comparison covers
 * order across objects, and `TakeEvents` empties it for the next step. The `Feed` calls only queue
 * input until a `Frame()` takes it in, while the finger helper runs frames by itself. Positions
 * are in pixels around the middle of the screen, where an object at the canvas centre is drawn.
 */
#include "support/game_test.h"

namespace shop {
namespace {

/// Every event of the run so far, as "object:event ".
struct Heard {
    std::string events;
};

class TouchSpy : public Extends<TouchSpy>,
                 public PressHandler,
                 public ClickHandler,
                 public HoverHandler,
                 public DragHandler {
public:
    Callback whenPressed;

    void OnEnter(const PointerEvent&) override { Note("enter"); }
    void OnExit(const PointerEvent&) override { Note("exit"); }
    void OnPress(const PointerEvent&) override {
        Note("press");
        // Runs after the note, so the press is on record even if the callback destroys this object
        // or throws. Most tests leave it unset, and calling it then has to do nothing.
        whenPressed();
    }
    void OnRelease(const PointerEvent&) override { Note("release"); }
    void OnClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

private:
    void Note(std::string_view event) { RunState<Heard>().events += Format("{}:{} ", Object()->name, event); }
};

constexpr Vec2 kMiddle{640, 360};

class PointerTest : public GameTest {
protected:
    static Node Block(Node parent, std::string name) { return parent.Child(std::move(name)).Touchable(); }
    Node Spy(std::string name) {
        const Node block = Block(canvas, std::move(name));
        block.Add<TouchSpy>();
        return block;
    }
    static std::string TakeEvents() { return std::exchange(RunState<Heard>().events, {}); }
    static std::string Topmost(Vec2 offset = Vec2{0}) {
        // Asks for the topmost object directly, without a finger or a frame, so a change to the
        // canvas can be checked at once.
        const Ref<SceneObject> found = Pointer::TopmostAt(kMiddle + offset);
        return found ? found->name : "";
    }
};

TEST_F(PointerTest, TouchesFollowTheOrderOfNestedCanvases) {
    const Node lifted = Block(canvas, "lifted").Sorted(5);
    const Node inner = Block(lifted, "inner");
    // Without overriding, the order of -9 is ignored and the canvas is drawn with its parent, so
    // the child stays on top.
    inner.Add<Canvas>()->sortingOrder = -9;
    const Node later = Block(canvas, "later");
    EXPECT_EQ(Topmost(), "inner");
    inner.Get<Canvas>()->overrideSorting = true;
    EXPECT_EQ(Topmost(), "lifted");
    // Now equal at 5 with "lifted", and the one later in the hierarchy wins.
    later.Sorted(5);
    EXPECT_EQ(Topmost(), "later");
    Block(Node::RootCanvas("Behind", 4), "behind");
    // However large it is, a thing under no canvas catches no touches.
    Block(Node::Root("NoCanvas"), "loose").Scaled(100);
    later->SetActive(false);
    // Falls back to the order of the outer canvas, which is below the 4 of "Behind".
    lifted.Get<Canvas>()->overrideSorting = false;
    EXPECT_EQ(Topmost(), "behind");
}

TEST_F(PointerTest, OnlyBlockingDecidesWhetherAFadedThingCatchesTouches) {
    Block(canvas, "back");
    const Node group = canvas.Child("group").Faded(0);
    // Has a canvas of its own, yet the group above still decides whether it blocks.
    Block(group, "front").Sorted(3);
    EXPECT_EQ(Topmost(), "front");
    group.Get<AlphaGroup>()->blocksTouches = false;
    EXPECT_EQ(Topmost(), "back");
}

TEST_F(PointerTest, ClipsNarrowEachOtherUntilACanvasLiftsAThingOut) {
    const Node outer = canvas.Child("outer").Sized(200, 200);
    const Node inner = outer.Child("inner").Sized(200, 200).At(100, 0);
    outer.Add<Clip>();
    inner.Add<Clip>();
    // The clips span -100 to 100 and 0 to 200, so only 0 to 100 is left in common. 50 lies in
    // both, -50 only in the outer and 150 only in the inner.
    const Node wide = Block(inner, "wide").Sized(900, 100);
    EXPECT_EQ(Topmost({50, 0}), "wide");
    EXPECT_EQ(Topmost({-50, 0}), "");
    EXPECT_EQ(Topmost({150, 0}), "");
    wide.Sorted(1);
    EXPECT_EQ(Topmost({150, 0}), "wide");
}

TEST_F(PointerTest, ThingsAreTouchedWhereTheyAreSeen) {
    const Node door = Block(canvas, "door").Sized(400, 100);
    // Turned away by 60 degrees, the half width of 200 looks like 200 * cos 60 = 100, so 95 hits
    // and 105 misses.
    door->SetLocalAngles({0, 60, 0});
    EXPECT_EQ(Topmost({95, 0}), "door");
    EXPECT_EQ(Topmost({105, 0}), "");
    door.Turned(90);
    EXPECT_EQ(Topmost({0, 190}), "door");
    door.Scaled(0);
    EXPECT_EQ(Topmost(), "");
}

TEST_F(PointerTest, ATapShorterThanAFrameGivesAFrameOfEachStateAndBubbles) {
    // The spy is on the parent and the finger meets the child, so each event has to climb one
    // level to be heard.
    Block(Spy("a"), "picture");
    // All four inputs arrive before one frame. The downs are shown in the first frame and the ups
    // held back to the second, so that code polling once a frame misses neither.
    Input::FeedDown(kMiddle);
    Input::FeedUp();
    Input::FeedKey(Key::Back, true);
    Input::FeedKey(Key::Back, false);
    Frame();
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld() && Input::KeyWentDown(Key::Back));
    EXPECT_EQ(TakeEvents(), "a:enter a:press ");
    Frame();
    EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerHeld() && !Input::KeyHeld(Key::Back));
    EXPECT_EQ(TakeEvents(), "a:release a:click a:exit ");
    finger.JumpTo(kMiddle + 5.0f);
    EXPECT_FALSE(Input::PointerWentUp());
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(PointerTest, AFlickShorterThanAFrameIsSeenWhereItLiftsBeforeItIsSeenUp) {
    Spy("a");
    const Vec2 lifted = kMiddle + Vec2{300, 0};
    Input::FeedDown(kMiddle);
    // This stop on the way is never seen. The second frame jumps straight to where the finger
    // lifts, and the up waits for a third.
    Input::FeedMove(kMiddle + Vec2{150, 0});
    Input::FeedMove(lifted);
    Input::FeedUp();
    Frame();
    EXPECT_TRUE(Input::PointerWentDown() && Near(Input::PointerPosition(), kMiddle));
    EXPECT_EQ(TakeEvents(), "a:enter a:press ");
    Frame();
    EXPECT_TRUE(Input::PointerHeld() && Near(Input::PointerPosition(), lifted));
    EXPECT_EQ(TakeEvents(), "a:exit a:begin a:drag ");
    Frame();
    EXPECT_TRUE(Input::PointerWentUp() && Near(Input::PointerPosition(), lifted));
    EXPECT_EQ(TakeEvents(), "a:release a:end ");
}

TEST_F(PointerTest, ASecondFingerNeverDisturbsADrag) {
    const Node a = Spy("a");
    const Node b = Spy("b").At(300, 0);
    finger.Down(a);
    // Five pixels are too few to begin a drag, so nothing but the press is heard.
    finger.JumpTo(Spot(a, {5, 0}));
    EXPECT_EQ(TakeEvents(), "a:enter a:press ");
    Input::FeedDown(Spot(b).Pixel(), 7);
    Input::FeedMove({0, 0}, 7);
    Input::FeedUp(7);
    // Finger 8 stays down to the end. It must not take over the pointer when the first finger
    // lifts.
    Input::FeedDown(Spot(b).Pixel(), 8);
    Run(0.1);
    EXPECT_TRUE(Near(Input::PointerPosition(), kMiddle + Vec2{5, 0}));
    finger.JumpTo(b);
    finger.Up();
    Input::FeedMove(kMiddle, 8);
    Frame();
    EXPECT_FALSE(Input::PointerHeld());
    // Enter and exit follow what is under the finger, while drag and release stay with the object
    // that was pressed.
    EXPECT_EQ(TakeEvents(), "a:exit b:enter a:begin a:drag a:release a:end b:exit ");
}

TEST_F(PointerTest, LosingFocusLetsGoWithoutAClick) {
    const Node a = Spy("a");
    Input::FeedKey(Key::W, true);
    finger.Down(a);
    // Counts as the finger lifting and lets go of held keys too. The real lift afterwards must not
    // be reported as a second up.
    Input::FeedFocusLost();
    Frame();
    EXPECT_EQ(TakeEvents(), "a:enter a:press a:release a:exit ");
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_FALSE(Input::KeyHeld(Key::W));
    finger.Up();
    EXPECT_FALSE(Input::PointerWentUp());
}

TEST_F(PointerTest, AHandlerMayDestroyItsObjectOrFail) {
    const Node doomed = Spy("doomed");
    doomed.Get<TouchSpy>()->whenPressed = {doomed, [doomed] { doomed->DestroyNow(); }};
    // The second spy hears the enter but not the press, because the first one has destroyed their
    // object by then.
    doomed.Add<TouchSpy>();
    finger.Drag(kMiddle, kMiddle + 30.0f);
    EXPECT_EQ(TakeEvents(), "doomed:enter doomed:enter doomed:press ");

    const Node a = Spy("a");
    // The callback belongs to a living object but uses a dead one, so it runs and throws. The
    // error is logged and the tap still ends in a click.
    a.Get<TouchSpy>()->whenPressed = {a, [doomed] { doomed->SetActive(true); }};
    finger.Tap(a);
    EXPECT_EQ(TakeEvents(), "a:enter a:press a:release a:click a:exit ");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PointerTest, AButtonClicksOnlyForATapThatItMayAnswer) {
    // Fading to 1 changes nothing to see. It gives the list the group that is switched off further
    // down.
    const Node list = Spy("list").Faded(1);
    const Node node = Block(list, "button");
    const Ref<Button> button = node.Add<Button>();
    button->face = node.Child("face").Scaled(2);
    int clicks = 0;
    button->onClick.Add(Counting(clicks));
    finger.Down(node);
    EXPECT_LT(button->face->LocalScale().x, 2);
    finger.Up();
    finger.Tap(node);
    EXPECT_EQ(clicks, 2);

    // Neither a drag that starts on the button nor a tap under a group that is not interactable
    // may add to the two clicks.
    finger.Drag(node, Spot(node, {30, 0}));
    list.Get<AlphaGroup>()->interactable = false;
    finger.Tap(node);
    Run(0.3);
    EXPECT_EQ(clicks, 2);
    // The face returns to its own scale of 2, not to 1.
    EXPECT_TRUE(Near(button->face->LocalScale(), Vec3{2}));
}

}  // namespace
}  // namespace shop
