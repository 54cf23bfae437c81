/*
 * Hints at an item that waits to be picked up, by bouncing it or by showing a hand. The base class
 * refreshes isActive from the item each frame and calls Hint while it holds. The timed hints ask
 * LimitExec for a turn and schedule a later part with MyPennock, which checks the state again
 * before it shows anything. DragItemLineGuide stands apart from the base and looks its item up
 * afresh each time.
 */
#include "interaction/drag/drag_guides.h"

#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "interaction/hints/guide.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kBounceInterval = 3;
constexpr float kSecondBounceDelay = 0.5f;

}  // namespace

void DragItemGuideBase::OnStart() {
    if (!isActiveWithDragItem) return;
    dragItem = Object()->Get<DragItem>();
    if (dragItem) return;
    Log::Error("Dragitem is null");
    isActive = false;
}

void DragItemGuideBase::OnFrame() {
    // With an item, this overwrites whatever was set from outside; a value set there lasts only
    // while dragItem is empty.
    if (dragItem) isActive = dragItem->isActive && !dragItem->isInAction;
    if (isActive) Hint();
}

void DragItemGuide::Hint() {
    if (!LimitExec::Instance()->IsUsable("Guide", kBounceInterval, this) || Input::PointerHeld()) return;
    Bounce();
    MyPennock::Run(kSecondBounceDelay, {this, &DragItemGuide::Bounce});
}

// A bounce ends the object's other tweens, so it must not cut into a drop animation.
void DragItemGuide::Bounce() {
    if (isActive && !Input::PointerHeld()) MyUGUI::Spring(Object(), 0.2f);
}

void DragItemGuide2::OnStart() {
    DragItemGuideBase::OnStart();
    if (const Ref<ItemActionTrigger> trigger = dragItem ? dragItem->Trigger() : nullptr) {
        trigger->ShowGuide = true;
        trigger->guideTypeIsHand = true;
    }
}

void DragItemGuide2::Hint() {
    if (LimitExec::Instance()->IsUsable("Guide", intervalTime, this)) {
        MyPennock::Run(waitTime, {this, &DragItemGuide2::ShowHand});
    }
}

void DragItemGuide2::ShowHand() {
    // An item that has no trigger, or whose trigger has no targets, gets no hand; without a
    // dragItem the target test is skipped.
    if (!isActive || Input::PointerHeld() || (dragItem && dragItem->targetTrans().empty())) return;
    if (const Ref<Guide> guide = Guide::instance()) guide->CreateAt(Object());
}

void DragItemLineGuide::OnFrame() {
    if (const Ref<DragItemGuide2> tapping = Object()->Get<DragItemGuide2>(); tapping && tapping->IsEnabled())
        tapping->SetEnabled(false);
    // IsWaiting comes first, so the limiter isn't asked while the item is carried or busy.
    if (IsWaiting() && LimitExec::Instance()->IsUsable("Guide", intervalTime, this))
        MyPennock::Run(waitTime, {this, &DragItemLineGuide::Slide});
}

bool DragItemLineGuide::IsWaiting() const {
    const Ref<DragItem> item = Object()->Get<DragItem>();
    return item && item->isActive && !item->isPickUp && !item->isInAction && !Input::PointerHeld();
}

void DragItemLineGuide::Slide() {
    if (!IsWaiting()) return;
    const Ref<ItemActionTrigger> trigger = Object()->Get<DragItem>()->Trigger();
    if (!trigger) return;
    Refs<SceneObject> targets = trigger->targetTrans;
    // Works on a copy, so the trigger keeps its hidden targets.
    std::erase_if(targets, [](Ref<SceneObject> target) { return !target || !target->IsActive(); });
    if (targets.empty()) return;
    if (const Ref<Guide> guide = Guide::instance()) guide->CreateAt(Object(), trigger->GuideSpot(targets));
}

}  // namespace shop
