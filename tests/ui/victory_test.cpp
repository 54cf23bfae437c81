/*
 * Tests the victory overlay and the small controls that show, hide and chain panels. Several tests
 * act while something is still pending, such as a second Play or an early End, and then wait long
 * enough for a leftover step to show itself.
 */
#include "content/kit/victory.h"

#include "content/kit/photo_mode.h"
#include "support/game_test.h"
#include "ui/panels/view_display.h"
#include "ui/victory/view_wrappers.h"

namespace shop {
namespace {

using VictoryTest = GameTest;

TEST_F(VictoryTest, MakesWayForScreenshotModeOnlyOnceWonAndThenLeadsOn) {
    Ref<VictoryView> victory;
    Build([&] {
        victory = content::AddVictoryOverlay(canvas);
        victory->nextSceneName = "Start";
        content::AddPhotoMode(canvas);
    });
    // Opens or closes screenshot mode, gives the panels 4 s to settle, and tells whether the
    // victory view is up.
    const auto showsAfter = [&](bool open) {
        open ? ScreenShotManager::Instance()->Show() : ScreenShotManager::Instance()->Hide();
        Run(4);
        return victory->Object()->Get<ViewDisplay>()->isShowing();
    };
    EXPECT_FALSE(showsAfter(true));
    // Closing screenshot mode brings the view back only after a win; without one it must stay
    // hidden.
    EXPECT_FALSE(showsAfter(false));
    EXPECT_FALSE(victory->particles[0]->IsActive());

    victory->Victory();
    Run(2);
    EXPECT_EQ(TimesPlayed("成功通关"), 1);
    EXPECT_GT(victory->particles[0]->Get<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_FALSE(showsAfter(true));
    EXPECT_TRUE(showsAfter(false));
    finger.Tap(victory->nextBtn->Object());
    Run(3);
    EXPECT_EQ(Scene::Name(), "Start");
}

TEST_F(VictoryTest, APanelWaitsASecondForItsMessageAndNeverArrivesAfterItsEnd) {
    Ref<MyScreenShowCtrl> control;
    Ref<ViewDisplay> panel;
    int before = 0;
    int after = 0;
    Build([&] {
        // Makes a message whose arrival can be counted: the node's CloseBtn raises its event on
        // "Finish".
        const auto counter = [&](int& count) {
            const Node node = canvas.Child("Counter");
            node.Add<CloseBtn>()->finEvent.Bind(Counting(count));
            return MyMessage(node, "Finish");
        };
        const Node node = canvas.Child("Panel");
        node.Child("Item");
        panel = node.Add<ViewDisplay>();
        control = node.Add<MyScreenShowCtrl>();
        control->BeforeShowMsg = counter(before);
        control->AfterHideMsg = counter(after);
    });
    control->Play();
    control->Play();
    Run(0.9);
    // The second Play comes while the first is under way and must not send the message again.
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(panel->isShowing());
    control->End();
    Run(2);
    EXPECT_EQ(after, 1);
    // The panel was due 1 s after Play. End came at 0.9 s, so that arrival has to be dropped.
    EXPECT_FALSE(panel->isShowing());
    control->Play();
    Run(1.1);
    EXPECT_TRUE(panel->isShowing());
}

TEST_F(VictoryTest, AChainOfPanelsStaysOnItsLast) {
    Ref<UIButtonChange> chain;
    Build([&] {
        chain = canvas.Add<UIButtonChange>();
        chain->viewItems = {canvas.Child("First").Add<ViewItemDisplay>(),
                            canvas.Child("Last").Add<ViewItemDisplay>()};
        chain->viewItems[0]->HideAtStart = false;
        chain->viewItems[0]->ShowAtStart = true;
    });
    // The first call moves on to the last panel; the two after it find no next one and must leave
    // it up.
    for (int call = 0; call < 3; ++call) {
        chain->Play();
        Run(2);
        EXPECT_FALSE(chain->viewItems[0]->isShowing());
        EXPECT_TRUE(chain->viewItems[1]->isShowing());
    }
}

TEST_F(VictoryTest, ATapAnywhereReachesAddedListenersOnceAndBoundOnesAlways) {
    int bound = 0;
    int added = 0;
    FullScreenNextBtn::Instance()->clickEvent.Bind(Counting(bound));
    FullScreenNextBtn::Instance()->clickEvent.Add(Counting(added));
    finger.Tap(Vec2{5, 5});
    finger.Tap(Vec2{900, 500});
    EXPECT_EQ(bound, 2);
    // An added listener is dropped after its first tap, while a bound one stays for the second.
    EXPECT_EQ(added, 1);
}

}  // namespace
}  // namespace shop
