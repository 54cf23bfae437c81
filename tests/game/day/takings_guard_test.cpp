/*
 * Checks that the home button asks before unsettled takings are dropped, in each of four shop
 * scenes, and that it leaves at once when the day has been settled. The fixture prepares a day,
 * and the helpers open a scene and tap through its menu.
 */
#include "game/day/takings_guard.h"

#include "content/opening_day.h"
#include "support/game_test.h"
#include "ui/buttons/button_package.h"

namespace shop {
namespace {

class GoingHome : public GameTest {
protected:
    GoingHome() {
        content::PrepareDayFor("称重", "GouWu");
        day = SupermarketGameManager::Instance();
    }

    void Tap(std::string_view button) {
        finger.Tap(ButtonPackage::Instance()->Object()->Parent()->Find(button));
        Run(0.6);
    }

    void PressHomeIn(std::string_view scene) {
        SceneLoader::Open(scene);
        Run(1);
        Tap("Menu/OpenBtn");
        Tap("Menu/HomeBtn");
    }

    Ref<SupermarketGameManager> day;
};

TEST_F(GoingHome, EveryShopSceneAsksBeforeTakingsAreDropped) {
    // Earned once for all four scenes, so choosing to stay must leave the takings untouched.
    day->EarnGoldAdd(30);
    for (const char* scene : {"Map", "糖果架", "称重", "收银台"}) {
        SCOPED_TRACE(scene);
        PressHomeIn(scene);
        Tap("Menu/HomeBtn");  // A second tap must not answer the question.
        ASSERT_FALSE(SceneLoader::IsLoading());
        // Fetched again in each pass, because the scene just opened has its own guard and
        // question.
        const Ref<ViewItemDisplay> question = Scene::Find<TakingsGuard>()->question;
        EXPECT_TRUE(question->isShowing());
        Tap("LeaveCard/Card/Keep/Large/StayBtn");
        Run(1);
        EXPECT_FALSE(question->isShowing());
        EXPECT_EQ(Scene::Name(), scene);
    }
}

TEST_F(GoingHome, ASettledDayHasNothingToLose) {
    day->EarnGoldAdd(30);
    // Settling comes after earning, so the same 30 coins are no longer at stake.
    day->GoldFinishAdd();
    PressHomeIn("Map");
    EXPECT_TRUE(SceneLoader::IsLoading());
}

}  // namespace
}  // namespace shop
