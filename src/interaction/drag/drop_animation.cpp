/*
 * Runs what happens between an item's hit on a target and its release. The receiver listens to the
 * item's trigger and calls the launcher found on the target that was hit. The base launcher ends
 * the hint, lets touches pass through the item, waits a second, and then gives the item back to
 * its own control flow. AnimTest is a separate sequence of pose, straighten and release, chained
 * by a timer and a tween's completion.
 */
#include "interaction/drag/drop_animation.h"

#include "foundation/my_pennock.h"
#include "interaction/hints/guide.h"

namespace shop {
namespace {

constexpr float kHoldTime = 1;
constexpr float kPoseTime = 2.5f;
constexpr float kPoseChangeTime = 0.5f;

}  // namespace

void DragItemAnimLauncher::AnimPlay(Ref<SceneObject> targetGO) {
    TakeItem(targetGO);
    // Owned by the item, which must get free even if this target is gone by then.
    MyPennock::Run(kHoldTime, {targetGO, [targetGO] { HandBack(targetGO); }});
}

void DragItemAnimLauncher::TakeItem(Ref<SceneObject> item) {
    if (const Ref<Guide> guide = Guide::instance()) guide->End();
    item->GetOrAdd<AlphaGroup>()->blocksTouches = false;
}

void DragItemAnimLauncher::HandBack(Ref<SceneObject> item) {
    item->GetOrAdd<AlphaGroup>()->blocksTouches = true;
    if (const Ref<DragItem> dragItem = item->Get<DragItem>()) dragItem->ContinueCtrl();
}

void DragItemAnimLauncher::SetInFront(Ref<SceneObject> item, bool inFront) {
    item->GetOrAdd<Canvas>()->overrideSorting = inFront;
}

void DragItemAnimReceiver::OnStart() {
    if (const auto trigger = Object()->GetInChildren<ItemActionTrigger>()) {
        trigger->triggerEvent.Add({this, &DragItemAnimReceiver::Launch});
    }
}

void DragItemAnimReceiver::Launch(Ref<SceneObject> target) {
    // A target without a launcher starts nothing here, so the item stays handed over until
    // something else releases it.
    if (const auto launcher = target->Get<DragItemAnimLauncher>()) launcher->AnimPlay(Object());
}

void AnimTest::AnimPlay(Ref<SceneObject> targetGO) {
    target = targetGO;
    Tweens::Move(target, pos1->Position(), kPoseChangeTime);
    Tweens::Rotate(target, pos1->Angles(), kPoseChangeTime);
    // Counted from the start of the move, not its end: 0.5 s of moving leaves 2 s in the pose
    // before it straightens.
    MyPennock::Run(kPoseTime, {this, &AnimTest::Straighten});
}

void AnimTest::Straighten() {
    Tweens::Rotate(target, Vec3{0}, kPoseChangeTime).OnComplete({this, &AnimTest::Release});
}

void AnimTest::Release() {
    const Ref<DragItem> item = target->Get<DragItem>();
    item->BackHome();
    // Going home has finished it already if this was its last target.
    if (item->isActive) item->PlayNext();
}

}  // namespace shop
