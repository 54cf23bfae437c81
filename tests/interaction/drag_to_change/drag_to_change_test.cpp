/*
 * Plays a small scene in which a tool is dragged onto three targets, and checks which visits
 * count, when the game ends and when the hints show. The fixture builds the scene and binds two
 * counters to the game's events; the tests then drive it with a simulated finger and by letting
 * time run. Reaching a target counts for nothing until Play has been called.
 */
#include "interaction/drag_to_change/drag_to_change.h"

#include "content/kit/feedback.h"
#include "interaction/effects/scripted_particles.h"
#include "interaction/hints/guide.h"
#include "interaction/steps/follow_mouse.h"
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

class DragToChangeTest : public GameTest {
protected:
    void SetUp() override {
        Build([&] {
            content::AddHints(canvas);
            const Node root = canvas.Child("Game");
            root.Add<ViewItemDisplay>()->HideAtStart = false;
            game = root.Add<RepeatedlyDragItemToChange_withGuide>();
            game->GuideWhen = game->useAnim = true;
            game->TargetParent = targets = root.Child("Targets");
            for (const float x : {-300.0f, 0.0f, 300.0f}) {
                const Node target = targets.Child("Target").At(x, 200);
                target.Add<BoxCollider>();
                target.Add<ViewItemDisplay>();
                target.Add<ItemFinish>();
            }
            game->DragItemParent = root.Child("Tools");
            tool = AddTool(-200);
            // The second tool's holder is fully faded, so a hint that chose this tool would put
            // the arrow in the wrong place and fail the hint test.
            Node(AddTool(200)->Parent()).Faded(0);
            root.Add<StepFinish>()->checkEvent.Bind(Counting(checks));
            game->GetFinEvent().Bind(Counting(finishes));
        });
    }

    Node AddTool(float x) {
        const Node made = Node(game->DragItemParent).Child("Holder").At(x, -200).Child("Tool").Touchable();
        made.Add<UIInteractiveManager>()->AutoPlayFirst = false;
        made.Add<ParticleGuide>()->liZi = made.Child("Sparkle").Inactive();
        made.Add<RepeatedlyDragItem>();
        const auto follow = made.Child("Follow").Add<FollowMouse>();
        follow->followStartType = FollowStartType::ClickStart;
        follow->isTriggerCheck = follow->NotCancel = follow->positionResetWhenUntouch = true;
        return made;
    }

    void Reach(int target) {
        finger.Down(tool);
        finger.JumpTo(targets->Child(target));
        finger.Up();
    }

    Ref<RepeatedlyDragItemToChange> game;
    Node targets, tool;
    int checks = 0;
    int finishes = 0;
};

TEST_F(DragToChangeTest, EachTargetChangesOnceAndTheLastEndsTheGame) {
    Reach(0);
    EXPECT_EQ(checks, 0) << "not yet played";
    game->Play();
    Run(1);
    // Target 0 comes twice, yet four visits raise checkEvent only twice: the repeat adds nothing,
    // and the last new target leads to the finish event instead.
    for (const int target : {0, 1, 0, 2}) Reach(target);
    EXPECT_EQ(checks, 2);
    for (const auto& target : targets->Children()) EXPECT_TRUE(target->Get<ViewItemDisplay>()->isShowing());

    const auto panel = game->Object()->Get<ViewItemDisplay>();
    // The finish is due between 1.3 and 1.7 seconds after the last target, while the panel is
    // still up; the panel must be hidden one second after that.
    Run(1.3);
    EXPECT_EQ(finishes, 0);
    Run(0.4);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(panel->isShowing());
    Run(1);
    EXPECT_FALSE(panel->isShowing());
}

TEST_F(DragToChangeTest, HintsRestDuringADragAndPassOverHiddenTools) {
    game->Play();
    Run(1);
    const auto sparkle = tool->Find("Sparkle");
    EXPECT_TRUE(sparkle->IsActive());
    finger.Down(tool);
    EXPECT_FALSE(sparkle->IsActive());
    finger.JumpTo(targets->Child(0));
    finger.Up();
    // The hint may take up to 0.6 seconds to come back after the finger lifts.
    Run(0.6);
    EXPECT_TRUE(sparkle->IsActive());
    EXPECT_TRUE(Near(Guide::Instance()->arrow->Position(), tool->Position()));
}

}  // namespace
}  // namespace shop
