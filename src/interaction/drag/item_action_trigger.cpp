/*
 * Checks on each frame whether a carried item has reached one of the listed targets, and hands the
 * item over when it has. The item's pick-up and put-down events switch the watching on and off. A
 * hit stops the watching, tells the item, the paired message receiver and the event's handlers,
 * and only then strikes the target off the list. When the target is done, ContinueCtrl resumes the
 * watching or sends the item home.
 */
#include "interaction/drag/item_action_trigger.h"

#include <algorithm>

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/transform_tools.h"
#include "interaction/drag/drag_item.h"
#include "interaction/hints/guide.h"

namespace shop {

void ItemActionTrigger::OnStart() {
    parentDragItem = Object()->GetInParents<DragItem>();
    parentDragItem->ChildActionStartEvent.Add({this, &ItemActionTrigger::SetActive});
    parentDragItem->ChildActionStopEvent.Add({this, &ItemActionTrigger::Setdeactive});
    // Falls back to the item rather than to this object, which may be a child of it.
    if (!checkPoint) checkPoint = parentDragItem->Object();
}

void ItemActionTrigger::OnFrame() {
    if (!isActive) return;
    ForgetDestroyedTargets();
    const Vec2 point = checkPoint->Position();
    for (int index = 0; index < std::ssize(targetTrans); ++index) {
        if (Reaches(point, targetTrans[index])) {
            Hit(index);
            // One hit per frame at most. The handlers may have changed the list, so the loop must
            // not go on with it.
            return;
        }
        // In order, the first target alone is tested, and the rest wait until it has been removed.
        if (IsTriggerInOrder) return;
    }
}

bool ItemActionTrigger::Reaches(Vec2 point, Ref<SceneObject> target) const {
    const float gap = glm::distance(point, Vec2{DropPoint(target)->Position()});
    // The radius is in canvas units and the gap in world units, hence the conversion.
    if (gap < distance * CoordinateConversion::UIDistance2World) {
        Log::Info(Format("distance:{}", gap));
        return true;
    }
    const Ref<DropAreas> areas = target->Get<DropAreas>();
    return areas && areas->Covers(point);
}

// The target stays listed while the handlers run, so that one that refuses the item does not finish it.
void ItemActionTrigger::Hit(int index) {
    const Ref<SceneObject> target = targetTrans[index];
    ActionStart(index);
    UseUp(target);
    if (targetTrans.empty()) finMsg.SendMessage();
}

// The handlers of the hit may have changed the list, so the target is looked up afresh.
void ItemActionTrigger::UseUp(Ref<SceneObject> target) {
    const auto place = std::ranges::find(targetTrans, target);
    if (place != targetTrans.end()) RemoveAt(place - targetTrans.begin());
}

void ItemActionTrigger::RemoveAt(std::size_t index) {
    targetTrans.erase(targetTrans.begin() + index);
    // Erases the receiver at the same index to keep the pairs aligned. The receiver list may be
    // shorter than the targets, so the index is checked first.
    if (index < msgTargetGOs.size()) msgTargetGOs.erase(msgTargetGOs.begin() + index);
}

void ItemActionTrigger::ForgetDestroyedTargets() {
    // Runs from the back, so that a removal does not shift the entries still to be looked at.
    for (std::size_t index = targetTrans.size(); index-- > 0;) {
        if (!targetTrans[index]) RemoveAt(index);
    }
}

void ItemActionTrigger::SetActive() {
    isActive = true;
    ForgetDestroyedTargets();
    // The watching is already on by now; these conditions only decide whether a hint is shown.
    if (targetTrans.empty() || !ShowGuide || !Guide::instance()) return;

    const Ref<SceneObject> point = GuideSpot(targetTrans);
    if (guideTypeIsHand) {
        Guide::instance()->CreateAt(point);
    } else {
        Guide::instance()->CreateArrowAt(point);
    }
}

Ref<SceneObject> ItemActionTrigger::GuideSpot(const Refs<SceneObject>& targets) const {
    // The list must not be empty, since its front is taken unchecked.
    return DropPoint(IsTriggerInOrder ? targets.front()
                                      : MethodExtensionForTransform::GetClosestChild(Object(), targets));
}

void ItemActionTrigger::Setdeactive() {
    isActive = false;
    if (const Ref<Guide> guide = Guide::instance()) guide->End();
}

void ItemActionTrigger::ActionStart(int index) {
    const Ref<SceneObject> target = targetTrans.at(index);
    // Comes before the handlers, so that one that gives the item back at once can switch the
    // watching on again without it being undone here.
    Setdeactive();
    parentDragItem->ActionStart();
    if (!msgTargetGOs.empty()) {
        // Receivers are reused in turn when there are fewer than targets: with two receivers,
        // index 3 goes to receiver 1. The check for an empty list also prevents a division by
        // zero.
        MyMessage::SendMessageOneTime(msgTargetGOs[index % msgTargetGOs.size()], msgName, "",
                                      parentDragItem->Object());
    }
    triggerEvent.Raise(target);
}

void ItemActionTrigger::ContinueCtrl() {
    ForgetDestroyedTargets();
    if (targetTrans.empty()) {
        Log::Info("count = 0");
        parentDragItem->BackHome();
    } else {
        SetActive();
    }
}

void ItemActionTrigger::AddPoint() {
    checkPoint = SceneObject::Create("CheckPoint", Object());
}

bool DropAreas::Covers(Vec2 point) const {
    return std::ranges::any_of(areas, [point](const Ref<SceneObject>& area) {
        return area && area->IsActive() && area->WorldRect().Contains(point);
    });
}

}  // namespace shop
