/*
 * Checks when a button that is locked behind a reward video opens, and for how long. Enter builds
 * a scene with the lock, TapAndWatch taps it and has the fake ad plugin report how the video
 * ended, and btnEntity shows whether the lock is still there. A second Enter is a new visit in the
 * same run, while Restart begins a new run.
 */
#include "services/adverts/reward_btn.h"

#include "services/adverts/my_ad_manager.h"
#include "support/game_test.h"

namespace shop {
namespace {

class RewardLock : public GameTest {
protected:
    void Enter(const std::function<void(RewardBtn&)>& adjust = [](RewardBtn&) {}) {
        Build([&] {
            const Node node = canvas.Child("Panel").Child("Lock").Sized(200, 120).Touchable();
            // The button shares its node with the lock, so clicks rises only when a tap gets past
            // the lock.
            node.Add<Button>()->onClick.Bind(Counting(clicks));
            lock = node.Add<RewardBtn>();
            adjust(*lock);
        });
    }
    void TapAndWatch(bool toTheEnd) {
        // The success report comes before the tap, and the finish or close report after it.
        adPlugin->ReportRewardSuccess();
        finger.Tap({lock->Object(), {90, 0}});
        toTheEnd ? adPlugin->ReportRewardFinish() : adPlugin->ReportRewardClose();
        Run(3);
    }

    Ref<MyADManager> bridge = Node::RootCanvas("Adverts").Add<MyADManager>();
    Ref<RewardBtn> lock;
    int clicks = 0;
};

TEST_F(RewardLock, OpensOnlyForAWholeVideoAndStaysOpenForTheRun) {
    Enter();
    EXPECT_EQ(lock->key, "Test_Canvas_Panel__Lock");
    TapAndWatch(false);
    EXPECT_TRUE(lock->btnEntity);
    TapAndWatch(true);
    // The taps that led to a video did not count as clicks.
    EXPECT_EQ(clicks, 0);
    finger.Tap(lock->Object());
    EXPECT_EQ(clicks, 1);
    Enter();
    EXPECT_FALSE(lock->btnEntity);

    Restart();
    // The bridge made with the fixture ended with the old app, so the new run needs its own.
    Node::RootCanvas("Adverts").Add<MyADManager>();
    Enter();
    EXPECT_TRUE(lock->btnEntity);
}

TEST_F(RewardLock, WithSaveKeyItIsLockedAgainOnEveryVisit) {
    // With SaveKey set to true the key stays out of usedKeyList, so the next visit finds the
    // button locked again.
    const auto forgetful = [](RewardBtn& button) { button.SaveKey = true; };
    Enter(forgetful);
    TapAndWatch(true);
    EXPECT_FALSE(lock->btnEntity);
    EXPECT_TRUE(RewardBtn::usedKeyList().empty());
    Enter(forgetful);
    EXPECT_TRUE(lock->btnEntity);
}

TEST_F(RewardLock, IsAbsentWhereNoVideoCouldOpenIt) {
    bridge->aDType = ADType::Tencent;
    Enter([](RewardBtn& button) { button.isActiveWhenTencent = false; });
    EXPECT_FALSE(lock->btnEntity);
    // The second case has no bridge at all.
    bridge->Object()->DestroyNow();
    Enter();
    EXPECT_FALSE(lock->btnEntity);
}

}  // namespace
}  // namespace shop
