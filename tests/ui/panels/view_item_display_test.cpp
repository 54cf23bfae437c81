/*
 * Takes a single panel through its shows and hides and checks that it returns to rest, that
 * requests queue properly, and that sounds, colliders, particles and the object's active state
 * follow. BuildPanel makes a hidden panel with a shifted, scaled and turned rest pose, so a preset
 * that resets to zero or one is caught. Show and Hide run one after the other, each signalling
 * through finishDelegate, while the immediate variants drop what is under way.
 */
#include "ui/panels/view_item_display.h"

#include "interaction/drag/drag_item.h"
#include "support/game_test.h"
#include "ui/panels/view_display.h"
#include "ui/panels/wait_view.h"

namespace shop {
namespace {

class ViewItemDisplayTest : public GameTest {
protected:
    void BuildPanel(DisplayAnimType type = DisplayAnimType::Scale) {
        Build([&] {
            object = canvas.Child("Panel").At(40, 30).Scaled(2).Turned(10);
            collider = object.Child("Part").Add<BoxCollider>();
            panel = object.Add<ViewItemDisplay>();
            panel->displayAnimType = type;
            panel->finishDelegate.Bind(Counting(finished));
        });
        // Rebuilding within a test starts the count afresh.
        finished = 0;
    }
    float Alpha() const { return object.Get<AlphaGroup>()->alpha; }
    // Counts either of the two built-in sounds, so the tests don't depend on which is chosen.
    int TimesAnnounced() const { return TimesPlayed("chuxian") + TimesPlayed("daojuchuxian"); }

    Node object;
    Ref<ViewItemDisplay> panel;
    Ref<BoxCollider> collider;
    int finished = 0;
};

TEST_F(ViewItemDisplayTest, EveryPresetLeavesAndComesBackToRest) {
    // Relies on Scale being the last preset and on the values running from 0 without gaps.
    for (int type = 0; type <= static_cast<int>(DisplayAnimType::Scale); ++type) {
        SCOPED_TRACE(type);
        BuildPanel(static_cast<DisplayAnimType>(type));
        for (int round = 1; round <= 2; ++round) {
            EXPECT_EQ(Alpha(), 0);
            EXPECT_FALSE(object.Get<AlphaGroup>()->blocksTouches);
            EXPECT_FALSE(collider->IsEnabled());
            panel->Show();
            Run(0.75);
            // Each round adds a show and a hide. The show of round 1 makes the count 1, its hide
            // 2, and the show of round 2 makes it 3.
            EXPECT_EQ(finished, 2 * round - 1);
            EXPECT_EQ(Alpha(), 1);
            EXPECT_TRUE(object.Get<AlphaGroup>()->interactable);
            EXPECT_TRUE(collider->IsEnabled());
            EXPECT_TRUE(Near(object->AnchoredPosition(), {40, 30}));
            EXPECT_TRUE(Near(object->LocalScale(), Vec3{2}));
            EXPECT_TRUE(Near(object->Up(), RotationFromAngles({0, 0, 10}) * Vec3{0, 1, 0}));
            panel->Hide();
            Run(1.1);
        }
    }
}

TEST_F(ViewItemDisplayTest, OnlyTheNewestWaitingRequestRuns) {
    BuildPanel();
    panel->Show();
    panel->Hide();
    // Replaces the hide that is still waiting. Two shows run and no hide, hence two signals and
    // two sounds.
    panel->Show();
    Run(0.6);
    EXPECT_EQ(finished, 0);
    Run(3);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(TimesAnnounced(), 2);
    EXPECT_TRUE(panel->isShowing());

    panel->Show(true);
    EXPECT_FALSE(panel->isAnimPlaying);
}

TEST_F(ViewItemDisplayTest, WaitsItsDelayAndPlaysTheSoundAskedFor) {
    BuildPanel();
    // A negative delay switches the built-in sound off.
    panel->SoundDelayTime = -1;
    panel->delayTime = 0.5f;
    panel->Show();
    // Just short of the half-second delay, the panel must still have its tiny hidden size.
    Run(0.45);
    EXPECT_TRUE(Near(object->LocalScale(), Vec3{0.001f}, 0.0001f));
    Run(0.8);
    EXPECT_EQ(finished, 1);

    // A sound named here is played in spite of the negative sound delay, and before the panel's
    // own delay is over.
    panel->SoundName = "pop";
    panel->Show();
    Run(0.2);
    EXPECT_EQ(TimesPlayed("pop"), 1);
    EXPECT_EQ(TimesAnnounced(), 0);
}

TEST_F(ViewItemDisplayTest, AChangeAtOnceOverrulesTheRequestsUnderWay) {
    for (const bool showAtOnce : {false, true}) {
        SCOPED_TRACE(showAtOnce);
        BuildPanel();
        if (showAtOnce) panel->ShowImmediately();
        const auto request = [&] { showAtOnce ? panel->Hide() : panel->Show(); };
        // The first request starts to play and the second waits behind it, so the immediate change
        // has both to cancel.
        request();
        request();
        Run(0.3);
        showAtOnce ? panel->ShowImmediately() : panel->HideImmediately();
        Run(2);
        EXPECT_EQ(Alpha(), showAtOnce ? 1 : 0);
        // Cancelled requests give no signal, and none of them may come back in the two seconds
        // after.
        EXPECT_EQ(finished, 0);

        // A fresh request must still play through, which shows that the queue was left free.
        request();
        Run(0.75);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Alpha(), showAtOnce ? 0 : 1);
        EXPECT_TRUE(showAtOnce || Near(object->LocalScale(), Vec3{2}));
    }
}

TEST_F(ViewItemDisplayTest, StillLeavesAfterBeingPickedUpWhileItAppeared) {
    BuildPanel();
    object.Touchable().Add<DragItem>();
    panel->Show();
    // The show is still playing when the finger takes hold. If the touch kept it from ending, the
    // waiting hide would never start; two signals prove that both ended.
    Run(0.4);
    finger.Down(object);
    finger.Up();
    panel->Hide();
    Run(2);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(ViewItemDisplayTest, SwitchesItsObjectOffOnlyIfItIsStillHidden) {
    Build([&] {
        object = canvas.Child("Panel").Inactive();
        panel = object.Add<ViewItemDisplay>();
        // Lets the panel switch its whole object on for a show and off some time after a hide.
        panel->ChangeGOActive = true;
    });
    panel->Show();
    Run(1);
    panel->Hide();
    // This show follows the hide before the delayed switch-off comes due, which must then leave
    // the object on.
    panel->Show();
    Run(3);
    EXPECT_TRUE(object->IsActive());

    panel->Hide();
    // The object goes off between 1.4 and 1.6 s after the request.
    Run(1.4);
    EXPECT_TRUE(object->IsActive());
    Run(0.2);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(ViewItemDisplayTest, ParticlesBeginASecondIntoAShowThatLasts) {
    Node sparkles;
    Build([&] {
        object = canvas.Child("Panel");
        sparkles = object.Child("Sparkles");
        sparkles.Add<ParticleSystem>();
        panel = object.Add<ViewItemDisplay>();
    });
    panel->Show();
    // The panel is hidden again soon after appearing, so the particles due a second into the show
    // must not start.
    panel->Hide();
    Run(2);
    EXPECT_FALSE(sparkles->IsActive());

    panel->Show();
    Run(0.9);
    EXPECT_FALSE(sparkles->IsActive());
    Run(0.2);
    EXPECT_TRUE(sparkles->IsActive());
}

TEST_F(ViewItemDisplayTest, LeavesTheCollidersOfAGroupPanelInItAlone) {
    BuildPanel();
    const Node inner = object.Child("Inner");
    collider = inner.Add<BoxCollider>();
    // The inner panel has not been shown itself, so the outer one must leave its collider off.
    inner.Add<ViewDisplay>();
    panel->ShowImmediately();
    EXPECT_FALSE(collider->IsEnabled());
}

TEST_F(ViewItemDisplayTest, TheWaitOverlayMakesItsOwnPanel) {
    WaitView::Instance()->Show();
    // Pointing object at the overlay lets Alpha read it, although BuildPanel was not used.
    object = WaitView::Instance()->Object();
    Run(0.75);
    EXPECT_EQ(Alpha(), 1);
    WaitView::Instance()->Hide();
    Run(0.75);
    EXPECT_EQ(Alpha(), 0);
}

}  // namespace
}  // namespace shop
