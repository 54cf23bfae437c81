/*
 * Checks a draggable item through its whole life: pressed, carried under the finger, dropped on a
 * target that holds it for a while, then sent home or finished. DragItemTest builds the scene, the
 * item's trigger picks the target, and a DragItemAnimLauncher on that target keeps the item until
 * it lets go. A hit uses a target up, and the item finishes after the last one is released, so the
 * cases let time run after a drop before they look at the result. Later cases add companions such
 * as hints, sounds and range limits to the same item.
 */
#include "content/kit/draggable.h"
#include "content/kit/feedback.h"
#include "interaction/drag/drag_companions.h"
#include "interaction/drag/drag_guides.h"
#include "interaction/hints/guide.h"
#include "support/game_test.h"

namespace shop {
namespace {

// In screen pixels, far from both the item's home and the targets, for drags that should hit
// nothing.
const Vec2 kNowhere{640, 650};

/// Sends back whatever is dropped on it.
class Refuser : public Extends<Refuser, DragItemAnimLauncher> {
    void AnimPlay(Ref<SceneObject> item) override { item->Get<DragItem>()->BackHome(); }
};

/// Counts the items that it is told about.
class Bell : public Extends<Bell> {
public:
    Refs<SceneObject> rungBy;

    void ActionStart(Ref<SceneObject> item) { rungBy.push_back(item); }

    // The trigger sends its message by name, so the method has to be registered to be reached.
    CALLABLE_BY_NAME(ActionStart)
};

/// An item on the left, between two siblings, and targets on the right that each hold it for a second.
class DragItemTest : public GameTest {
protected:
    // Builds the scene and runs adjust inside it, after item and targets exist but before the
    // scene starts. Targets stand at heights -250, 0 and 250, so targets[1] is level with the
    // item. New targets are appended: a case that builds twice with targets must clear the list
    // first.
    void BuildWith(
        int targetCount, const std::function<void()>& adjust = [] {}) {
        Build([&] {
            content::AddFeedback(canvas);
            for (int i = 0; i < targetCount; ++i) {
                targets.push_back(canvas.Child("Target").At(400, 250 * static_cast<float>(i - 1)));
                targets.back()->Add<DragItemAnimLauncher>();
            }
            holder = canvas.Child("Holder").At(-400, 0);
            holder.Child("Behind");
            piece = holder.Child("Piece").At(kHome);
            holder.Child("InFront");
            item = content::MakeDraggable(piece, targets);
            item->AutoPlay = true;
            item->finEvent.Bind(Counting(finished));
            item->ChildActionStartEvent.Bind(Counting(pickUps));
            adjust();
        });
    }

    // Leaves the finger down, so the caller decides when and whether to drop.
    void Carry(const Spot& to) {
        finger.Down(piece);
        finger.MoveTo(to);
    }

    // Covers what a carry changes: parent, place among the siblings, position, tilt, size and
    // drawing order. The last check presses at the item's place to make sure that it can be
    // reached again.
    void ExpectAtRest() {
        EXPECT_EQ(piece->Parent(), holder);
        EXPECT_EQ(piece->SiblingIndex(), 1);
        EXPECT_TRUE(Near(piece->AnchoredPosition(), kHome));
        EXPECT_TRUE(Near(piece->Up(), Vec3{0, 1, 0}));
        EXPECT_TRUE(Near(piece->LocalScale(), Vec3{1}));
        EXPECT_FALSE(piece.Get<Canvas>()->overrideSorting);
        EXPECT_EQ(Pointer::PressTargetAt(Spot(piece).Pixel()), piece);
    }

    // Off the holder's origin, so an item reset to zero is not mistaken for one that came home.
    static constexpr Vec2 kHome{10, 20};
    Refs<SceneObject> targets;
    Node holder;
    Node piece;
    Ref<DragItem> item;
    int finished = 0;
    int pickUps = 0;
};

TEST_F(DragItemTest, IsCarriedInFrontAndSlidesHomeWhenLetGoEarly) {
    Node badge;
    BuildWith(1, [&] {
        item->UIIcon = piece.Child("Resting");
        item->DragImage = piece.Child("Carried");
        badge = piece.Child("Badge").Sorted(5);
    });
    Carry(kNowhere);
    EXPECT_TRUE(Near(Spot(piece).Pixel(), kNowhere, 0.01f));
    // The badge has a sorting order of its own, 5, and must be raised along with the item or it
    // would be drawn behind things that the item covers.
    EXPECT_EQ(badge.Get<Canvas>()->EffectiveOrder(), 88);
    EXPECT_TRUE(item->DragImage->IsActive() && !item->UIIcon->IsActive());

    finger.Up();
    finger.Tap(piece);
    Run(0.25);
    EXPECT_EQ(pickUps, 1) << "a press on the way home is ignored";
    ExpectAtRest();
    EXPECT_EQ(badge.Get<Canvas>()->EffectiveOrder(), 5);
    EXPECT_TRUE(item->UIIcon->IsActive() && !item->DragImage->IsActive());
    EXPECT_EQ(finished, 0);
}

TEST_F(DragItemTest, AResizeKeepsItUnderTheFingerAndALossOfFocusSendsItHome) {
    // Pinned to the left edge, the holder moves when the screen widens, so an offset worked out
    // before the resize would put the item beside the finger.
    BuildWith(1, [&] { holder.Pinned(content::edge::kLeft, 240, 0); });
    Carry(kNowhere);
    Screen::Resize({2520, 1080});
    finger.MoveTo(kNowhere);
    EXPECT_TRUE(Near(Spot(piece).Pixel(), kNowhere, 0.01f));

    Input::FeedFocusLost();
    // Without focus the drag is over, so passing over the target must not count as a drop.
    finger.MoveTo(targets[0]);
    Run(0.25);
    ExpectAtRest();
    EXPECT_EQ(finished, 0);
}

TEST_F(DragItemTest, VisitsItsTargetsInOneDragAndThenFinishes) {
    BuildWith(2);
    Carry(targets[1]);
    const Vec3 frozenAt = piece->Position();
    finger.MoveTo(kNowhere);
    // The target holds the item, so it ignores the finger until it is released and then catches up
    // with it.
    EXPECT_TRUE(Near(piece->Position(), frozenAt));
    Run(0.8);
    EXPECT_TRUE(Near(Spot(piece).Pixel(), kNowhere, 0.01f));
    // The target already visited has left the list.
    EXPECT_EQ(item->targetTrans(), Refs<SceneObject>{targets[0]});

    finger.MoveTo(targets[0]);
    finger.Up();
    // The last target is hit but has not let go yet, and the finish waits for that.
    EXPECT_EQ(finished, 0);
    Run(1.3);
    EXPECT_EQ(finished, 1);
    ExpectAtRest();

    // A finished item answers a press with a sound and is not picked up.
    finger.Tap(piece);
    EXPECT_EQ(TimesPlayed("错误音"), 1);
    EXPECT_EQ(pickUps, 1);
}

TEST_F(DragItemTest, WhatCountsAsAHit) {
    struct Case {
        const char* name;
        std::function<void(ItemActionTrigger&)> set;
        // Where the item is dropped, in canvas pixels from targets[1].
        Vec2 fromSecondTarget;
        // Index of the target expected to be hit, or -1 for none.
        int hit;
    };
    // With a fixed drop point the distance is measured there for any target, so the first in the
    // list wins although the item lies on the second. With the tip 90 to the right, a drop at -90
    // puts it exactly on the target.
    const Case cases[] = {
        {"just inside", [](auto&) {}, {49, 0}, 1},
        {"just outside", [](auto&) {}, {51, 0}, -1},
        {"out of order", [](auto& trigger) { trigger.IsTriggerInOrder = true; }, {0, 0}, -1},
        {"fixed drop point", [&](auto& trigger) { trigger.guidePos = targets[1]; }, {0, 0}, 0},
        {"by the tip",
         [&](auto& trigger) { trigger.checkPoint = piece.Child("Tip").At(90, 0); },
         {-90, 0},
         1},
        {"over more of the target",
         [&](auto&) {
             // The drop lands at (400 - 250, 0 + 250) = (150, 250). The basket spans 40 to 160
             // across and 140 to 260 upwards, so it contains that point, although the target
             // itself is over 350 pixels away.
             targets[1]->Add<DropAreas>()->areas = {canvas.Child("Basket").At(100, 200).Sized(120, 120)};
         },
         {-250, 250},
         1},
        {"over more of the target that is hidden",
         [&](auto&) {
             // Same place and size as in the case before, but an inactive area must not count.
             targets[1]->Add<DropAreas>()->areas = {
                 canvas.Child("Basket").At(100, 200).Sized(120, 120).Inactive()};
         },
         {-250, 250},
         -1},
        {"behind a destroyed target",
         [&](auto& trigger) {
             // In order, the first target would block the second. Once destroyed it has to be
             // passed over, or the item could never be finished.
             trigger.IsTriggerInOrder = true;
             targets[0]->Destroy();
         },
         {0, 0},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // BuildWith appends, so targets of the previous case would shift the indices.
        targets.clear();
        Ref<SceneObject> hit;
        BuildWith(2, [&] {
            item->Trigger()->distance = 50;
            item->Trigger()->triggerEvent.Bind({item, [&hit](Ref<SceneObject> target) { hit = target; }});
            c.set(*item->Trigger());
        });
        finger.Down(piece);
        finger.JumpTo({targets[1], c.fromSecondTarget});
        finger.Up();
        EXPECT_EQ(hit, c.hit < 0 ? nullptr : targets[c.hit]);
    }
}

TEST_F(DragItemTest, ADropMadeInOneBurstCountsWhereTheFingerLifted) {
    BuildWith(1);
    // Press, movement and lift come in one go, so the drop must be judged where the finger lifted
    // and not where a frame last saw the item.
    finger.Flick(piece, targets[0]);
    Run(1.3);
    EXPECT_EQ(finished, 1);
    ExpectAtRest();
}

TEST_F(DragItemTest, ReceiversAreSharedOutAmongTheTargets) {
    BuildWith(3, [&] {
        // Two receivers serve three targets. The third has index 2, and 2 modulo 2 is 0, so its
        // message goes to the first receiver.
        item->Trigger()->msgTargetGOs = {targets[0], targets[1]};
        for (const auto& target : targets) target->Add<Bell>();
    });
    Carry(targets[2]);
    EXPECT_EQ(targets[0]->Get<Bell>()->rungBy, Refs<SceneObject>{piece});
    EXPECT_TRUE(targets[1]->Get<Bell>()->rungBy.empty());
}

TEST_F(DragItemTest, ARefusedDropDoesNotFinishIt) {
    BuildWith(1, [&] {
        // Removed at once, so that Refuser alone answers the drop. Two launchers would both hold
        // and refuse the item.
        targets[0]->Get<DragItemAnimLauncher>()->DestroyNow();
        targets[0]->Add<Refuser>();
    });
    Carry(targets[0]);
    Run(0.3);
    ExpectAtRest();
    EXPECT_EQ(finished, 0);
}

TEST_F(DragItemTest, ARepeatableTriggerKeepsItsTargets) {
    int hits = 0;
    BuildWith(1, [&] {
        item->Trigger()->DestroyNow();
        piece.Add<ItemActionTrigger2>()->triggerEvent.Bind({item, [&hits](Ref<SceneObject>) { ++hits; }});
        // The replacement trigger starts without targets, so they are handed over again after the
        // swap.
        item->ChangeTarget(targets);
    });
    for (int i = 0; i < 2; ++i) {
        finger.Drag(piece, targets[0]);
        Run(1.3);
    }
    EXPECT_EQ(hits, 2);
    // The list of targets never runs empty, so the item does not finish by itself.
    EXPECT_EQ(finished, 0);
}

TEST_F(DragItemTest, KeepsItsGrabOffsetAndItsBoxAndMayStayWhereDropped) {
    BuildWith(0, [&] {
        item->autoCloseMousePos = item->AutoBackWhenCancel = false;
        item->leftTopPos = canvas.Child("LeftTop").At(-600, 100);
        item->rightBottomPos = canvas.Child("RightBottom").At(200, -100);
    });
    finger.Drag({piece, {30, 0}}, kNowhere);
    Run(0.5);
    // Held 30 pixels right of its centre, the item stays at -0.3. The finger is 290 pixels above
    // the middle, but the box ends at 100, hence y = 1.
    EXPECT_TRUE(Near(piece->Position(), Vec3{-0.3f, 1, 0}));
    EXPECT_EQ(piece->Parent(), holder);
}

TEST_F(DragItemTest, GoesHomeWhenItsGameFinishesItInTheChildsHand) {
    BuildWith(1);
    Carry(kNowhere);
    // Finished from outside with the finger still down. The move that follows must neither drag
    // the item along nor use up the target.
    item->PlayNext();
    finger.MoveTo(targets[0]);
    ExpectAtRest();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(item->targetTrans().size(), 1u);
}

TEST_F(DragItemTest, PickedUpInMidWiggleOrBounceItIsUprightAndItsOwnSize) {
    BuildWith(1, [&] { item->AutoPlay = false; });
    finger.Tap(piece);
    // Confirms that the item is tilted at this moment; otherwise the upright check below would
    // prove nothing.
    ASSERT_FALSE(Near(piece->Up(), Vec3{0, 1, 0}));
    item->Play();
    Carry(kNowhere);
    EXPECT_TRUE(Near(piece->Up(), Vec3{0, 1, 0}));
    finger.Up();
    Run(0.3);

    piece.Add<DragItemGuide>();
    Run(0.2);
    ASSERT_GT(piece->LocalScale().x, 1.05f);
    Carry(kNowhere);
    EXPECT_TRUE(Near(piece->LocalScale(), Vec3{1}));
}

TEST_F(DragItemTest, ACopyMadeInMidDragOrMidReturnWorksByItself) {
    BuildWith(1);
    Carry(kNowhere);
    // Copied while carried, and below while sliding back, so the copies come from an item in a
    // passing state. Each must take the place it was put as its home and not that of its source.
    const Ref<SceneObject> ofCarried = piece->Copy(canvas.Child("A").At(0, -500));
    finger.Up();
    const Ref<SceneObject> ofReturning = piece->Copy(canvas.Child("B").At(-600, -500));
    for (const Ref<SceneObject>& copy : {ofCarried, ofReturning}) {
        const Vec3 home = copy->Position();
        Run(0.3);
        finger.Drag(copy, targets[0]);
        Run(1.3);
        EXPECT_TRUE(copy->Get<DragItem>()->isFinish);
        EXPECT_TRUE(Near(copy->Position(), home));
    }
    // The copies' drops must not reach the item that they were made from.
    EXPECT_FALSE(item->isFinish);
}

TEST_F(DragItemTest, ArmedInTheFrameItWasAddedItTakesEachPressOnce) {
    BuildWith(1);
    const Ref<DragItem> late = content::Draggable(canvas, "Late", "props/cloth", {0, 0}, targets);
    // Played before its first frame, so starting up must not arm it a second time. A double
    // listener would sound the click twice.
    late->Play();
    Frame();
    finger.Drag(late->Object(), targets[0]);
    Run(1.3);
    EXPECT_EQ(TimesPlayed("click_btn"), 1);
    EXPECT_TRUE(late->isFinish);
}

TEST_F(DragItemTest, NoFlurryOfTouchesLeavesItStranded) {
    BuildWith(3, [&] {
        item->playForever = true;
        piece.Add<DragItemGuide>();
    });
    // The fixed seed repeats the same touches on each run, so a failure can be reproduced.
    Random random(7);
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        // Hits use targets up, so each round starts with a full set.
        item->ChangeTarget(targets);
        for (int touch = 0; touch < 8; ++touch) {
            // The item is listed twice, so half of the presses go for it.
            const Spot spots[] = {Spot(piece), Spot(piece), Spot(targets[random.Index(3)]), kNowhere};
            finger.Down(spots[random.Index(4)]);
            for (auto moves = random.Index(3); moves > 0; --moves) finger.JumpTo(spots[random.Index(4)]);
            // Waits reach just past the second for which a target holds the item, so some touches
            // fall into the hold and others after it.
            if (random.Index(4) == 0) Run(random.Float(0, 1.1f));
            finger.Up();
            if (random.Index(2) == 0) Run(random.Float(0, 1.1f));
        }
        // Long enough for a target to let go, and then, with a finger down, for a bounce to end.
        Run(1.3);
        finger.Down(kNowhere);
        Run(0.6);
        ExpectAtRest();
        finger.Up();
    }
    // Guards against a run in which the random touches hardly ever tested a drop.
    EXPECT_GT(TimesLogged("distance:"), 20);
}

TEST_F(DragItemTest, TheSceneCanBeLeftAtAnyStage) {
    // The waits pick three stages: -1 is still being carried over nothing, 0.1 has just been taken
    // by the target, and 0.95 is shortly before release.
    for (const double wait : {-1.0, 0.1, 0.95}) {
        targets.clear();
        BuildWith(2);
        Carry(wait < 0 ? Spot(kNowhere) : Spot(targets[0]));
        Run(std::max(wait, 0.0));
        // An empty scene replaces the old one. The lift and two more seconds give leftover timers
        // and handlers the chance to run against destroyed objects.
        Build([] {});
        finger.Up();
        Run(2);
    }
    EXPECT_EQ(finished, 0);
}

TEST_F(DragItemTest, AOneTimeDropFliesInThenVanishesOrComesBackFinished) {
    // The vanishing round comes first because the checks after the loop need an item that still
    // exists.
    for (const bool vanishes : {true, false}) {
        int drops = 0;
        Ref<DragItemTrigger1Time> drop;
        Node socket;
        BuildWith(0, [&] {
            item->AutoPlay = false;
            socket = canvas.Child("Socket").At(300, 0);
            drop = content::DropOnceInto(item, socket);
            drop->IsDestoryWhenFinish = vanishes;
            drop->triggerEvent.Bind(Counting(drops));
        });
        drop->Play();
        // Dropped 90 pixels short, so the item has to travel the rest of the way by itself.
        finger.Drag(piece, {socket, {-90, 0}});
        Run(1);
        EXPECT_EQ(drops, 1);
        ASSERT_EQ(!piece, vanishes);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Near(piece->LocalPosition(), Vec3{0}));
    EXPECT_EQ(piece.Get<AlphaGroup>()->alpha, 1);
}

TEST_F(DragItemTest, CompanionsTellTapsFromDragsAndSpaceTheirSound) {
    int clicks = 0;
    BuildWith(1, [&] {
        // The item must be home before the next press, 0.2 seconds later, as presses on the way
        // back are ignored.
        item->backHomeTime = 0.05f;
        piece.Add<DragItemSound>()->soundName = "pop";
        piece.Add<DragItemClickCtrl>()->clickEvent.Bind(Counting(clicks));
    });
    const Vec2 start = Spot(piece).Pixel();
    // 9 pixels still make a tap and 11 make a drag, so the click count stays at one through both
    // rounds. Both are pick-ups, but they follow so closely that the sound plays once.
    for (const float travel : {9.0f, 11.0f}) {
        finger.Down(start);
        finger.JumpTo(start + Vec2{travel, 0});
        finger.Up();
        Run(0.2);
        EXPECT_EQ(clicks, 1);
    }
    EXPECT_EQ(pickUps, 2);
    EXPECT_EQ(TimesPlayed("pop"), 1);
}

TEST_F(DragItemTest, TheHandShowsTheItemAndThenItsNearestTarget) {
    BuildWith(3, [&] { piece.Add<DragItemGuide2>(); });
    const Ref<SceneObject> hand = Guide::instance()->hand;
    Run(1);
    EXPECT_FALSE(hand->IsActive());
    Run(0.4);
    EXPECT_TRUE(hand->IsActive() && Near(hand->Position(), piece->Position()));
    finger.Down(piece);
    // From the item at (-390, 20) the targets are about 835, 790 and 823 pixels away, so the
    // middle one is nearest.
    EXPECT_TRUE(hand->IsActive() && Near(hand->Position(), targets[1]->Position()));
    finger.Up();
    EXPECT_FALSE(hand->IsActive());
}

TEST_F(DragItemTest, TheLineHintSlidesTheHandToTheNearestTargetInPlaceOfATap) {
    BuildWith(3, [&] { piece.Add<DragItemLineGuide>(); });
    // As a game gives a tapping hint of its own, after the scene's.
    piece->Add<DragItemGuide3>();
    const Ref<Guide> guide = Guide::instance();
    Run(1.4);
    // The line hint wins over the tapping hint although that was added later; the next check makes
    // sure that the tap's circle stays hidden.
    EXPECT_TRUE(guide->isLineGuide && guide->hand->IsActive());
    EXPECT_FALSE(guide->isPointGuide || guide->circle->IsActive());
    EXPECT_GT(guide->hand->Position().x, piece->Position().x);
    EXPECT_TRUE(Near(guide->ClickPosition->Position(), targets[1]->Position()));

    // While the child carries it, the hand waits at the target.
    finger.Down(piece);
    Run(5);
    EXPECT_TRUE(Near(guide->hand->Position(), targets[1]->Position()));
    finger.Up();
    Run(1.4);
    // After the lift the slide begins anew from the item, so the hand is short of the target
    // again.
    EXPECT_TRUE(guide->hand->IsActive() && guide->hand->Position().x < targets[1]->Position().x);
}

TEST_F(DragItemTest, TheLineHintOfTargetsHitInOrderSlidesToTheFirstRatherThanTheNearest) {
    BuildWith(3, [&] {
        piece.Add<DragItemLineGuide>();
        item->Trigger()->IsTriggerInOrder = true;
    });
    const Ref<Guide> guide = Guide::instance();
    Run(1.4);
    EXPECT_TRUE(guide->isLineGuide && guide->hand->IsActive());
    // targets[0] is the farthest of the three, at about 835 pixels against 790 for the middle one,
    // so distance alone would not choose it.
    EXPECT_TRUE(Near(guide->ClickPosition->Position(), targets[0]->Position()));
}

TEST_F(DragItemTest, AHintWithoutAnItemSaysSoAndStaysStill) {
    Build([&] { canvas.Child("Lonely").Add<DragItemGuide>(); });
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Dragitem is null"});
    EXPECT_FALSE(Tween::IsAnyRunning(canvas->Child(0)));
}

TEST_F(DragItemTest, ItsMarkAppearsOnceTheStarsHaveFlown) {
    BuildWith(1, [&] {
        item->MarkWhenFinish = true;
        // Not assigned to the item here; the check below reads it through item->mark.
        piece.Child("Mark");
    });
    finger.Drag(piece, targets[0]);
    Run(2.5);
    EXPECT_EQ(item->mark->Get<AlphaGroup>()->alpha, 0);
    Run(1.3);
    EXPECT_EQ(item->mark->Get<AlphaGroup>()->alpha, 1);
}

TEST_F(DragItemTest, CannotBeReachedUntilItsDoorHasFaded) {
    Node door;
    // At 0.1 the door still blocks the item and at 0.09 it no longer does, which places the limit
    // between them.
    BuildWith(1, [&] { piece.Add<DragItemStartCtrl>()->target = door = canvas.Child("Door").Faded(0.1f); });
    finger.Tap(piece);
    EXPECT_EQ(pickUps, 0);
    door.Faded(0.09f);
    Frame();
    finger.Tap(piece);
    EXPECT_EQ(pickUps, 1);
}

TEST_F(DragItemTest, HiddenOnItsWayHomeItCanBePickedUpWhenShownAgain) {
    BuildWith(1);
    finger.Drag(piece, kNowhere);
    // Hiding the holder cuts the return short. The item must not stay marked as on its way, or it
    // would ignore presses for good.
    holder->SetActive(false);
    Run(1);
    holder->SetActive(true);
    ExpectAtRest();
    finger.Down(piece);
    EXPECT_EQ(pickUps, 2);
}

TEST_F(DragItemTest, AToolStaysInItsRangeAndRubsTwiceOnItsTarget) {
    // Looked up when called, because piece is not set until BuildWith has run.
    const auto picture = [&] { return piece->Find("Picture"); };
    BuildWith(2, [&] {
        piece.Add<DragItemRub>()->displayTran = piece.Child("Picture");
        // The item receives its own trigger's message, so hitting a target starts the rubbing on
        // the tool itself.
        item->Trigger()->msgTargetGOs = {piece};
        item->Trigger()->msgName = "AnimPlay";
        const auto range = piece.Add<DragItemRangeArea>();
        range->leftTop = canvas.Child("LeftTop").At(-500, 50);
        range->rightBottom = canvas.Child("RightBottom").At(500, -50);
    });
    Carry(Spot(canvas, {0, 300}));
    // The finger is at height 300, but the range ends at 50, or 0.5 units.
    EXPECT_TRUE(Near(Vec2{piece->Position()}, Vec2{0, 0.5f}));
    finger.MoveTo(targets[1]);
    Run(0.6);
    EXPECT_EQ(TimesPlayed("shua"), 2);
    EXPECT_TRUE(Near(picture()->AnchoredPosition(), Vec2{0}));
}

}  // namespace
}  // namespace shop
