/*
 * Runs the rolling as a chain of timed steps. `ShowNext` puts up an arrow, the arrow's
 * `finishEvent` starts `Roll`, and `ShowStageAfter` brings in the next picture and calls
 * `ShowNext` again. `index` carries the progress, and the chain ends in `finEvent` when the
 * pictures run out.
 */
#include "game/minigames/dough/gan_mian_ctrl.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/gestures/arrow_orbit_btn.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kArrowsDelay = 0.1f;
constexpr float kRollTime = 1;
constexpr float kStageFadeTime = 0.5f;
constexpr float kPinLeavingTime = 0.8f;

}  // namespace

void GanMianCtrl::OnStart() {
    for (const auto& stage : displayArray) MyUGUI::FadeImmediate(stage, stage == displayArray.front());
    ganMianZhang->SetPosition(UpPos->Position());
    if (liZi) liZi->Object()->SetActive(false);
}

void GanMianCtrl::ShowNext() {
    // Each roll leads from one picture to the next, so three pictures make two rolls and the third
    // call finishes. The size is signed: an empty list gives -1 and finishes at once.
    if (index >= std::ssize(displayArray) - 1) {
        Finish();
        return;
    }
    const int stage = index++;
    // The pin starts at `UpPos`, so stages 0, 2 and 4 go down and the odd ones come back up.
    const bool downwards = stage % 2 == 0;
    const Ref<SceneObject> prefab = downwards ? ToBottomBtnPrefab : ToUpBtnPrefab;
    const Ref<SceneObject> goal = downwards ? BottomPos : UpPos;

    const Ref<ArrowOrbitBtn> arrows = GameObjectTools::CreateEntity(prefab, Object())->Get<ArrowOrbitBtn>();
    arrows->Object()->SetPosition(prefab->Position());
    arrows->finishEvent.Add({this, [this, stage, goal] { Roll(stage, goal); }});
    MyPennock::Run(kArrowsDelay, {arrows, &ArrowOrbitBtn::Play});
}

void GanMianCtrl::Roll(int stage, Ref<SceneObject> goal) {
    Tweens::Move(ganMianZhang, goal->Position(), kRollTime);
    if (liZi) ParticleManager::Play(liZi);
    MyPennock::Run(kRollTime, {this, [this, stage] { ShowStageAfter(stage); }});
}

// The old stage stays until the new one covers it, so that the board never shows through.
void GanMianCtrl::ShowStageAfter(int stage) {
    ParticleManager::SmallSuccess(displayArray.at(stage + 1), true, true);
    MyPennock::Run(kStageFadeTime, {this, [this, stage] {
                                        // The next arrow comes up as this fade begins, not after
                                        // it.
                                        MyUGUI::Fade(displayArray.at(stage), 0, kStageFadeTime);
                                        ShowNext();
                                    }});
}

void GanMianCtrl::Finish() {
    if (!IsGanMianZhangHideWhenFinish) {
        finEvent.Raise();
        return;
    }
    ganMianZhang->Get<ViewItemDisplay>()->Hide();
    MyPennock::Run(kPinLeavingTime, {this, [this] { finEvent.Raise(); }});
}

}  // namespace shop
