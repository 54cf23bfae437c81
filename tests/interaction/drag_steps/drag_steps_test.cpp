/*
 * Checks several ways of starting or ending a step by dragging: a sideways pull on a row of a
 * scrolling list, an icon that is pulled out to start a tool, a piece with a single target, and
 * two free drags. The list cases share RowOfAnUprightList, because there the pull competes with
 * scrolling and has to hand the list back afterwards. The cases work with pairs just inside and
 * just outside a limit, so changing a threshold will show here.
 */
#include "interaction/drag_steps/drag_steps.h"

#include "content/kit/lists.h"
#include "interaction/drag_steps/drag_direction_check.h"
#include "interaction/probes/trigger_activation.h"
#include "support/game_test.h"

namespace shop {
namespace {

class DragStepsTest : public GameTest {
protected:
    // Also stores the list in the fixture, so that a case can watch whether scrolling is paused.
    // The list scrolls vertically, which makes a sideways pull the unusual direction.
    Node RowOfAnUprightList() {
        list = content::MakeScrollList(canvas.Child("List").Sized(200, 400), Axis::Vertical);
        return Node(list->content).Child("Row").Touchable();
    }

    Ref<ScrollView> list;
};

TEST_F(DragStepsTest, OnlyAClearPullAcrossAListCountsAndPausesIt) {
    const Node row = RowOfAnUprightList();
    int pulls = 0;
    row.Add<DragDirectionCheckBtn>()->AddHorizontalListener(Counting(pulls));
    // 16 by 5 is 3.2 times as wide as high and counts, while 12 by 5, at 2.4, is too slanted.
    // Direction does not matter, as -6 shows. A first step of 101 is too long to count.
    const std::pair<Vec2, bool> cases[] = {
        {{16, 5}, true}, {{-6, 0}, true}, {{12, 5}, false}, {{2, 20}, false}, {{101, 0}, false},
    };
    for (const auto& [movement, counts] : cases) {
        Run(1);
        pulls = 0;
        const Vec2 start = Spot(row).Pixel();
        finger.Down(start);
        finger.JumpTo(start + movement);
        // Clearly sideways, but the verdict is given by the first movement: a rejected pull must
        // not be accepted now, nor an accepted one be counted again.
        finger.JumpTo(start + Vec2{150, 0});
        EXPECT_EQ(pulls, counts) << movement.x;
        EXPECT_EQ(list->vertical, !counts);
        finger.Up();
        EXPECT_TRUE(list->vertical && !list->horizontal);
    }
}

TEST_F(DragStepsTest, AnOldPressOrAVanishedRowLeavesNothingBehind) {
    const Node row = RowOfAnUprightList();
    int pulls = 0;
    row.Add<DragDirectionCheckBtn>()->AddHorizontalListener(Counting(pulls));
    Frame();
    finger.Tap(Spot(row, {40, 0}));
    // 50 pixels from the first tap. If the old starting point were kept, this press would look
    // like a pull.
    finger.Tap(Spot(row, {90, 0}));
    EXPECT_EQ(pulls, 0);

    finger.Down(row);
    finger.JumpTo(Spot(row, {20, 0}));
    // The row goes while its pull has the list paused, and no lift will reach it, so its removal
    // must give the scrolling back.
    row->Destroy();
    Frame();
    EXPECT_TRUE(list->vertical);
}

TEST_F(DragStepsTest, AnIconPulledOutStartsItsToolAndHidesMeanwhile) {
    Node icon;
    Ref<UIInteractiveManager> tool;
    Build([&] {
        const Node toolNode = canvas.Child("Tool").At(400, 0);
        tool = toolNode.Add<UIInteractiveManager>();
        // The tool does not start by itself, so isPlaying shows that the icon set it off.
        tool->AutoPlayFirst = false;
        toolNode.Child("Step").Add<UIInteractiveItem>();
        icon = RowOfAnUprightList();
        icon.Add<UIInteractiveManager>()->ShakeWhenDisable2 = false;
        icon.Child("Step").Add<DragBtnSwitch>()->manager = tool;
    });
    finger.Tap(icon);
    // Twice as wide as high, which is too slanted to start the tool, just like the tap before it.
    finger.Drag(icon, Spot(icon, {120, 60}));
    EXPECT_FALSE(tool->isPlaying());
    Run(1);
    finger.Drag(icon, Spot(icon, {120, 0}));
    EXPECT_TRUE(tool->isPlaying());
    EXPECT_EQ(icon.Get<AlphaGroup>()->alpha, 0);
    // Ends the tool's one step, which is what brings the icon back.
    tool->PlayNext();
    Frame();
    EXPECT_EQ(icon.Get<AlphaGroup>()->alpha, 1);
}

TEST_F(DragStepsTest, AOneTimeDragGoesHomeWhenLetGoEarlyAndEndsAtItsTarget) {
    Node piece;
    Node target;
    Build([&] {
        target = canvas.Child("Target").At(300, 0);
        piece = canvas.Child("Piece").At(-300, 0).Touchable();
        piece.Add<UIInteractiveManager>();
        piece.Child("Step").Add<DragOneTime>()->targetPosGO = target;
    });
    Run(0.6);
    // A drop 110 pixels away misses and one at 90 hits, so the limit lies between. After a miss
    // the piece is home without any time passing; a hit is given 0.6 seconds to settle.
    finger.Drag(piece, Spot(target, {-110, 0}));
    EXPECT_TRUE(Near(piece->AnchoredPosition(), {-300, 0}));
    EXPECT_FALSE(piece.Get<UIInteractiveManager>()->isFinish);
    finger.Drag(piece, Spot(target, {-90, 0}));
    Run(0.6);
    EXPECT_TRUE(Near(piece->Position(), target->Position()));
    EXPECT_TRUE(piece.Get<UIInteractiveManager>()->isFinish);
}

TEST_F(DragStepsTest, ADropSetsOffTheAreaUnderItEvenThoughThePieceReturns) {
    const Node holder = canvas.Child("Holder").At(-300, 0);
    const Node piece = holder.Child("Piece").Touchable();
    const Node area = canvas.Child("Area").At(300, 0);
    area.Add<BoxCollider>();
    Refs<SceneObject> hitters;
    area.Add<TriggerActivation>()->OnTrigger.Add(
        {area, [&](Vec3, Ref<SceneObject> hitter) { hitters.push_back(hitter); }});
    const auto drag = piece.Add<UIDragFSM>();
    // The flags belong together here: the piece moves up to the canvas while dragged, sets areas
    // off at the lift and returns to its place.
    drag->TopLayerWhenDrag = drag->ResetPosWhenDragEnd = drag->isTriggerWithDragEnd = true;
    finger.Down(piece);
    finger.MoveTo(area);
    EXPECT_EQ(piece->Parent(), canvas);
    EXPECT_TRUE(hitters.empty());
    finger.Up();
    // The area under the drop must be looked up before the piece is put back, or it would be
    // searched for at the holder.
    EXPECT_EQ(hitters, Refs<SceneObject>{piece});
    EXPECT_TRUE(Near(piece->Position(), holder->Position()));
}

TEST_F(DragStepsTest, APressAndFollowDragIsLiftedUntilItIsDisabled) {
    const Node piece = canvas.Child("Piece").Touchable();
    const auto drag = piece.Add<UIDragAbility>();
    Frame();
    finger.Down(piece);
    finger.MoveTo(Vec2{840, 360});
    EXPECT_EQ(drag->canvas->EffectiveOrder(), 2);
    drag->SetEnable(false);
    finger.MoveTo(Vec2{0, 0});
    EXPECT_EQ(drag->canvas->EffectiveOrder(), 0);
    // Pixel 840 is 200 right of the middle. The later move to the corner comes after disabling and
    // must leave the piece there, although the finger is still down.
    EXPECT_TRUE(Near(piece->AnchoredPosition(), {200, 0}));
}

}  // namespace
}  // namespace shop
