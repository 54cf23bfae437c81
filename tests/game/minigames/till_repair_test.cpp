/*
 * Repairs the till in its real scene: the dirt is wiped off, the wire game is opened and cables
 * are dragged to their posts. Open finds the manager and its wire game, so it precedes everything
 * else, and WipeAndOpenTheTill builds on it for the tests that need the cables. Checks cover the
 * order of the cables, the sparks, refused plugs and the flag of the day's task.
 */
#include "game/minigames/repairs/till_repair.h"

#include "game/day/supermarket_game_manager.h"
#include "support/game_test.h"

namespace shop {
namespace {

class TillRepairTest : public GameTest {
protected:
    void Open(std::string_view mode) {
        OpenScene("收银台", mode);
        repair = Scene::Find<ShouYinJiXiuLiGameManager>();
        wires = repair->dianXianGame;
        Run(2.5);
    }

    /// Rubs on for long after the dirt has gone, and then opens the wire game.
    void WipeAndOpenTheTill() {
        Open("QingJie");
        finger.Down(repair->maBu->DragItem);
        finger.Circle(repair->maBu->triggerActivation, 60, 8);
        finger.Up();
        finger.Tap(repair->dianXianBtn->Object());
        Run(1);
    }

    // One index serves for both, as each cable belongs to the post of the same number.
    void PlugIn(int cable) { finger.Drag(wires->dragItems[cable]->Object(), wires->jieXianZhuArray[cable]); }

    Ref<ShouYinJiXiuLiGameManager> repair;
    Ref<DianXianGame> wires;
};

TEST_F(TillRepairTest, ThreeCablesInTurnClearTheMorningsTask) {
    WipeAndOpenTheTill();
    int finishes = 0;
    repair->finEvent.Add(Counting(finishes));
    // Cable 1 does not score before cable 0 is in, although it is dragged to its own post.
    PlugIn(1);
    EXPECT_EQ(wires->score, 0);
    PlugIn(0);
    PlugIn(1);
    Run(3);
    EXPECT_TRUE(SupermarketGameManager::Instance()->isDaSaoShouYinTai);

    PlugIn(2);
    // Counted right after the last plug; the number must not grow in the next six seconds, so the
    // sparks have stopped.
    const int fizzes = TimesPlayed("电流");
    Run(6);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TimesPlayed("电流"), fizzes);
    EXPECT_FALSE(SupermarketGameManager::Instance()->isDaSaoShouYinTai);
    EXPECT_EQ(Scene::Name(), "Map");
}

TEST_F(TillRepairTest, AHeldCableReachesItsPlugAndFizzesUntilLetGo) {
    WipeAndOpenTheTill();
    const Ref<SceneObject> plug = wires->dragItems[0]->Object();
    finger.Down(plug);
    finger.MoveTo(Spot(wires->guidePos1, {300, -200}), 1.2);
    const Ref<SceneObject> cable = wires->drawLineManager->image;
    // The image is centred on its origin, so half its height up is the plug's end and half down
    // the fixed end. Checking both proves position, length and angle together.
    const Vec3 half{0, cable->Size().y / 2, 0};
    EXPECT_TRUE(Near(cable->LocalToWorld(half), plug->Position(), 0.01f));
    EXPECT_TRUE(Near(cable->LocalToWorld(-half), wires->guidePos1->Position(), 0.01f));

    finger.Up();
    // Two more seconds after letting go would reveal any further fizz beyond the three.
    Run(2);
    EXPECT_EQ(TimesPlayed("电流"), 3);
    EXPECT_EQ(wires->score, 0);
}

TEST_F(TillRepairTest, APostSendsAStrangePlugHome) {
    WipeAndOpenTheTill();
    const Ref<DragItem> plug = wires->dragItems[0];
    // With post 1 as its target the plug is taken there, so the refusal has to come from the post.
    plug->ChangeTarget(wires->jieXianZhuArray[1]);
    finger.Drag(plug->Object(), wires->jieXianZhuArray[1]);
    Run(1);
    EXPECT_EQ(TimesPlayed("错误音"), 1);
    EXPECT_EQ(wires->score, 0);
    EXPECT_TRUE(Near(plug->Object()->LocalPosition(), plug->defPos));
}

TEST_F(TillRepairTest, NothingStartsWhileACustomerPays) {
    Open("GouWu");
    // Even an explicit Play must do nothing in this mode.
    repair->Play();
    Run(2);
    EXPECT_FALSE(repair->qingJieGOPack->IsActive());
    EXPECT_FALSE(repair->maBu->isPlaying);
}

}  // namespace
}  // namespace shop
