/*
 * Plays screw mini-games with a simulated finger and checks turning direction, sounds, end events
 * and the return of the tool. BuildScrew fills the fixture's screw, panel and tool, so it has to
 * run before a test touches them, while the pack test builds its own scene and shares only Rub and
 * the end counter. Run lets game time pass between gestures, and many checks depend on what has or
 * has not happened by then.
 */
#include "content/scenes/repairs/screws.h"

#include "content/kit/draggable.h"
#include "content/kit/feedback.h"
#include "content/kit/panels.h"
#include "support/game_test.h"

namespace shop {
namespace {

// An object without an AlphaGroup is given one here, so the call can change the scene it inspects.
float AlphaOf(Ref<SceneObject> object) {
    return object->GetOrAdd<AlphaGroup>()->alpha;
}

class ScrewTest : public GameTest {
protected:
    template <class Kind>
    void BuildScrew(bool tightens) {
        // One test builds four screws in a row, so the previous count must not carry over.
        ends = 0;
        Build([&] {
            content::AddFeedback(canvas);
            const Node node = canvas.Child("Screw");
            const Ref<Kind> made = node.Add<Kind>();
            // The two families name their slot fields differently, so the choice has to be made at
            // compile time; a plain if would not compile for either.
            if constexpr (std::derived_from<Kind, WrenchScrewAnim>) {
                made->dragItemSlot = made->dragItemRotateSlot = node.Child("Slot");
            } else {
                made->slot = node.Child("Slot");
                made->luoSiDao = node.Child("AtWork");
            }
            screw = made;
            content::DressScrew(screw, "props/screw", tightens);
            screw->finEvent.Add(Counting(ends));
            panel = content::MakePopUp(node);
            // The panel starts out shown, so a later isShowing() of false means that the screw has
            // hidden it.
            panel->HideAtStart = false;
            panel->ShowAtStart = true;
            tool = content::Draggable(canvas, "Tool", "props/wrench", {400, 0}, {node});
            tool->AutoPlay = true;
        });
    }

    void Rub(Ref<ScrewAnim> rubbed, double seconds) {
        finger.Down(rubbed->Object());
        finger.Circle(rubbed->Object(), 40, seconds);
        finger.Up();
    }

    template <class Kind>
    void ExpectTurning(bool tightens, int expectedEnds, bool hides) {
        SCOPED_TRACE(Kind::kType.name);
        BuildScrew<Kind>(tightens);
        // The bool is compared as a number: alpha 1 when tightening, 0 when loosening.
        EXPECT_EQ(AlphaOf(screw->luoSiCeShi), tightens);
        finger.Drag(tool->Object(), screw->Object());
        Run(2);

        // Only the difference counts, whatever was played before.
        const int soundsBefore = TimesPlayed("转螺丝");
        Rub(screw, 0.3);
        EXPECT_EQ(TimesPlayed("转螺丝"), soundsBefore + 1) << "one step to half a second";
        // Angles are read from 0 to 360, so a small clockwise turn of -10 degrees appears as 350
        // and a counterclockwise one as 10.
        const float angle = screw->luoSiFuShi->Angles().z;
        EXPECT_EQ(angle > 180, tightens) << "clockwise is tight";
        EXPECT_FALSE(tool->isFinish);

        Rub(screw, 3);
        Run(1);
        EXPECT_EQ(ends, expectedEnds);
        EXPECT_EQ(panel->isShowing(), !hides);
        EXPECT_EQ(AlphaOf(screw->luoSiFuShi), tightens);
        EXPECT_TRUE(tool->isFinish);
        EXPECT_EQ(AlphaOf(tool->Object()), 1);
        // The tool was laid at 400 canvas units, which is 4 in world space.
        EXPECT_TRUE(Near(tool->Object()->Position(), Vec3{4, 0, 0}));
    }

    Ref<ScrewAnim> screw;
    Ref<ViewItemDisplay> panel;
    Ref<DragItem> tool;
    int ends = 0;
};

TEST_F(ScrewTest, EachKindTurnsItsOwnWayAndHandsTheToolBack) {
    ExpectTurning<Lv2ShuGuiLuoSiAnim>(false, 1, true);
    ExpectTurning<Lv2ShuGuiLuoSiAnim2>(true, 1, true);
    // The BanShou kinds raise no end event in this play-through, and the second also leaves its
    // panel up.
    ExpectTurning<BanShouLuoSiAnim>(false, 0, true);
    ExpectTurning<BanShouLuoSiAnim2>(true, 0, false);
}

TEST_F(ScrewTest, AnArrowGestureTurnsItInOneGoWithoutAnEnd) {
    BuildScrew<Lv2ShuGuiLuoSiAnim>(false);
    finger.Drag(tool->Object(), screw->Object());
    Run(1);
    MyMessage(screw->Object(), "ArrowOrbitBtnEnd").SendMessage();
    Run(1.9);
    // The tool is still busy 1.9 seconds after the message and free at 2.9, which brackets the
    // length of the automatic turn.
    EXPECT_FALSE(tool->isFinish);
    Run(1);
    EXPECT_TRUE(tool->isFinish);
    EXPECT_EQ(TimesPlayed("转螺丝"), 4);
    EXPECT_EQ(AlphaOf(screw->luoSiCeShi), 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(ScrewTest, WithoutAToolItStillEndsAndOnlyOnce) {
    BuildScrew<Lv2ShuGuiLuoSiAnim2>(true);
    screw.As<Lv2ShuGuiLuoSiAnim2>()->PlayTest();
    Run(1);
    screw->HandleOmbrelAction(1);
    // The second report overshoots 1 and must not raise finEvent again.
    screw->HandleOmbrelAction(1.1f);
    Run(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(ScrewTest, APackTakesItsScrewsInTurnAndPutsTheScrewdriverBack) {
    content::ScrewPack pack;
    Build([&] {
        content::AddFeedback(canvas);
        pack = content::AddScrewPack(canvas, "Pack", {400, 340}, {500, 0}, false);
        // The count hangs on the pack's own event, not on those of its screws, so it stays 0 until
        // the last one is done.
        pack.control->finEvent.Add(Counting(ends));
    });
    const Ref<SceneObject> screwdriver = pack.screwdriver->Object();
    screwdriver->Get<ViewItemDisplay>()->ShowImmediately();
    pack.screwdriver->Play();
    finger.Drag(screwdriver, pack.control->Object());

    const Refs<ScrewAnim> screws = pack.control->Object()->GetAllInChildren<ScrewAnim>();
    for (const Ref<ScrewAnim>& next : screws) {
        Run(4);
        for (const Ref<ScrewAnim>& any : screws) {
            // Only the screw whose turn it is shows its touch control; the comparison yields 1 for
            // it and 0 for the others.
            EXPECT_EQ(AlphaOf(any->rotatingTouchControl->Object()), any == next);
        }
        EXPECT_EQ(ends, 0);
        Rub(next, 2);
    }
    Run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TimesPlayed("小成功"), 0);
    EXPECT_EQ(AlphaOf(screwdriver), 1);
    EXPECT_TRUE(Near(screwdriver->Position(), Vec3{5, 0, 0}));
}

}  // namespace
}  // namespace shop
