/*
 * Opens and shuts two mirrored blades, and leads them through a series of cuts, each started by an
 * arrow button. `ShowNext` takes the button and the path at the same index and moves the scissors
 * to the path's start. The button's finish event then leads to `CutAlong`, which loops the snip
 * for the length of the path and calls `ShowNext` again. Once `index` has passed the last button,
 * the scissors are hidden and `finEvent` is raised.
 */
#include "game/minigames/scissors/scissors.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/loop_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr char kLoopKey[] = "JianDaoCtrlPlay";
constexpr float kArrivalTime = 1;
constexpr float kLiningUpTime = 0.5f;
constexpr float kArrowsDelay = 1;

}  // namespace

void JianDaoCtrl::Anim1Time() {
    MyPlaySound::Play("剪子", 0);
    if (prefab) GameObjectTools::CreateEntity(prefab, Export);
    // The shares add up to the whole snip. With `time` at 0.5 the blades open until 0.125 s, shut
    // until 0.375 s and are level again at 0.5 s, just as the loop begins the next snip.
    TurnBlades(angle1, 0, 0.25f);
    TurnBlades(angle2, 0.25f, 0.5f);
    TurnBlades(Vec3{0}, 0.75f, 0.25f);
}

void JianDaoCtrl::TurnBlades(Vec3 angle, float startShare, float share) {
    Tweens::LocalRotate(item1, angle, time * share).SetDelay(time * startShare);
    Tweens::LocalRotate(item2, -angle, time * share).SetDelay(time * startShare);
}

void JianDaoCtrl::AnimLoopPlay() {
    LoopExec::Instance()->Add({this, &Self::Anim1Time}, time, kLoopKey);
}

void JianDaoCtrl::AnimLoopStop() {
    LoopExec::Instance()->Remove(kLoopKey);
}

void JianDaoCtrl::Pose(Vec3 angle) {
    item1->SetLocalAngles(angle);
    item2->SetLocalAngles(-angle);
}

void JianDaoWithArrowBtn::OnStart() {
    if (!jianDaoCtrl) jianDaoCtrl = jianDaoTran->GetInChildren<JianDaoCtrl>();
    for (const Ref<UIMovePath>& path : movePaths) path->moveTran = jianDaoTran;
}

void JianDaoWithArrowBtn::Play() {
    jianDaoTran->Get<ViewItemDisplay>()->Show();
    MyPennock::Run(kArrivalTime, {this, &Self::ShowNext});
}

void JianDaoWithArrowBtn::ShowNext() {
    if (index >= std::ssize(btns)) {
        Finish();
        return;
    }
    const Ref<ArrowOrbitBtn> arrows = btns.at(index);
    // The index moves on only after both lists were read, so button and path stay a pair. `at`
    // throws if there are fewer paths than buttons.
    const Ref<UIMovePath> path = movePaths.at(index++);
    Tweens::Move(jianDaoTran, path->GetFirstPos(), kLiningUpTime);
    arrows->finishEvent.Add({this, [this, path] { CutAlong(path); }});
    // The arrows start after 1 s, when the 0.5 s move to the path's start is over.
    MyPennock::Run(kArrowsDelay, {arrows, &ArrowOrbitBtn::Play});
}

void JianDaoWithArrowBtn::CutAlong(Ref<UIMovePath> path) {
    path->Move();
    jianDaoCtrl->AnimLoopPlay();
    MyPennock::Run(path->TotalTime(), {this, [this] {
                                           jianDaoCtrl->AnimLoopStop();
                                           ShowNext();
                                       }});
}

void JianDaoWithArrowBtn::Finish() {
    jianDaoTran->Get<ViewItemDisplay>()->Hide();
    finEvent.Raise();
}

}  // namespace shop
