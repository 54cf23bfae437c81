/*
 * Checks the parts that sense touch and overlap: a probe moved through areas, an area that can be
 * used once, a pad that ticks while rubbed, and a thing that turns its look to the way it is
 * moved. Positions come from the test or from a scripted finger, and results are read from event
 * counters, alpha and active flags.
 */
#include "interaction/probes/move_item_anim.h"
#include "interaction/probes/touch_reporters.h"
#include "interaction/probes/trigger_activation.h"
#include "support/game_test.h"

namespace shop {
namespace {

using ProbesTest = GameTest;

TEST_F(ProbesTest, AProbeReportsEveryMoveInsideItsAreaAndEachLeavingOnce) {
    Node tip, area;
    Build([&] {
        // This area shares its place with the wanted one but is not among the probe's targets, so
        // a hit on it would fail the comparison in the listener.
        canvas.Child("Other").At(300, 0).Add<BoxCollider>()->Object()->Add<TriggerActivation>();
        area = canvas.Child("Area").At(300, 0);
        tip = canvas.Child("Tip");
    });
    MyTriggerCheck probe;
    probe.targetTriggers = {area};
    probe.InitWithGO(tip);
    int ins = 0, outs = 0;
    probe.OutTriggerEvent.Add(Counting(outs));
    probe.InTriggerEvent.Add(TriggerEvent::Listener::Unowned([&](Vec3, Ref<SceneObject> hit) {
        EXPECT_EQ(hit, area);
        ++ins;
    }));

    // Expected totals after each move. Distance counts from the last report, not from the last
    // check: 280 to 295 is 15 and adds nothing, but 305 is 25 from 280 and adds one, though it is
    // 10 from the check before. Going on from 400 to 500 adds no second leaving.
    const struct {
        float x;
        int ins, outs;
    } moves[] = {{15, 0, 0},  {25, 0, 1},  {100, 0, 1}, {280, 1, 1},
                 {295, 1, 1}, {305, 2, 1}, {400, 2, 2}, {500, 2, 2}};
    for (const auto& move : moves) {
        tip.At(move.x, 0);
        probe.Check();
        EXPECT_EQ(ins, move.ins) << move.x;
        EXPECT_EQ(outs, move.outs) << move.x;
    }
}

TEST_F(ProbesTest, AOneTimeAreaSwapsItsLookAndIsNotFoundAgain) {
    Node area;
    Build([&] {
        area = canvas.Child("Area");
        area.Child("Dirty");
        area.Child("Clean");
        area.Add<TriggerActivation>()->oneTime = true;
        area.Get<TriggerActivation>()->EditorInit();
        area.Add<DisplayChangeWithTrigger>()->EditorInit();
    });
    EXPECT_EQ(TriggerAreasAt(Vec3{0}, {}, 0).size(), 1u);
    area.Get<TriggerActivation>()->Activation(canvas);
    Frame();
    EXPECT_EQ(area->Find("Dirty")->Get<AlphaGroup>()->alpha, 0);
    EXPECT_EQ(area->Find("Clean")->Get<AlphaGroup>()->alpha, 1);
    // The same query found the area once before its activation, so being used is what takes it out
    // of the search.
    EXPECT_TRUE(TriggerAreasAt(Vec3{0}, {}, 0).empty());
}

TEST_F(ProbesTest, APadTicksOnlyWhileItPlaysAndIsRubbed) {
    Node pad;
    int ticks = 0;
    Build([&] {
        pad = canvas.Child("Pad").Touchable();
        pad.Add<MyTouchPad>()->touchEvent.Bind(Counting(ticks));
    });
    finger.Down(pad);
    finger.Circle(pad, 30, 1);
    EXPECT_EQ(ticks, 0);
    pad.Get<MyTouchPad>()->Play();
    finger.Circle(pad, 30, 1);
    // The finger rests on the pad for this second. A second of rubbing gives about ten ticks, so a
    // pad that also ticked at rest would pass the upper limit of 11.
    Run(1);
    EXPECT_GE(ticks, 8);
    EXPECT_LE(ticks, 11);

    finger.Up();
    ticks = 0;
    // This press starts 300 beside the pad and slides onto it, which must not count as rubbing.
    finger.Drag(Spot(pad, {300, 0}), pad);
    EXPECT_EQ(ticks, 0);
}

TEST_F(ProbesTest, AThingMovedByATouchAreaFacesTheWayItGoes) {
    Node area, thing;
    Ref<MoveItemAnim> anim;
    Build([&] {
        thing = canvas.Child("Thing");
        anim = thing.Add<MoveItemAnim>();
        for (auto* look : {&anim->up, &anim->down, &anim->left, &anim->right}) *look = thing.Child("Look");
        area = canvas.Child("Area").Touchable();
        area.Add<TouchAreaBase>()->OnTouch.Bind(
            {thing, [thing](Vec3 delta) { thing->SetLocalPosition(thing->LocalPosition() + delta); }});
    });
    // The larger part of the movement decides: 200 to the left outweighs 50 up, so the left look
    // is on.
    finger.Drag(area, Spot(area, {-200, 50}));
    EXPECT_TRUE(Near(thing->AnchoredPosition(), {-200, 50}, 0.01f));
    EXPECT_TRUE(anim->left->IsActive());
    finger.Drag(area, Spot(area, {0, 200}));
    EXPECT_TRUE(anim->up->IsActive());
    EXPECT_FALSE(anim->left->IsActive());
}

}  // namespace
}  // namespace shop
