#pragma once

#include <string>

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

class DragItem;

/// Notices when a carried item reaches one of its targets. It sits on the item or below it.
class ItemActionTrigger : public Extends<ItemActionTrigger> {
public:
    Refs<SceneObject> targetTrans;   ///< Those still to be reached.
    bool IsTriggerInOrder = false;   ///< Only the first can be hit.
    Refs<SceneObject> msgTargetGOs;  ///< Who is sent `msgName` on a hit, paired with the targets.
    std::string msgName = "ActionStart";
    float distance = 50;          ///< The hit radius, in canvas units.
    Ref<SceneObject> checkPoint;  ///< The part that must reach a target; the item itself unless set.
    bool ShowGuide = true;
    bool guideTypeIsHand = false;          ///< Otherwise an arrow.
    Ref<SceneObject> guidePos;             ///< When set, the one place to drop at, whatever the target.
    Event<Ref<SceneObject>> triggerEvent;  ///< Carries the target that was hit.
    MyMessage finMsg;                      ///< Sent after the last target.
    Ref<DragItem> parentDragItem;
    bool isActive = false;

    /// Begins to watch, and points the child to a target.
    virtual void SetActive();
    void Setdeactive();
    /// Hands the item to the target at `index`.
    void ActionStart(int index);
    void ContinueCtrl();
    void AddPoint();
    /// Where a hint shows the child to bring the item among `targets`: the first when they are hit in order,
    /// else the nearest, at the place where it is dropped.
    Ref<SceneObject> GuideSpot(const Refs<SceneObject>& targets) const;

protected:
    void OnCreate() override { isActive = false; }
    void OnStart() override;
    void OnFrame() override;

    /// Where the item must be brought to hit `target`.
    virtual Ref<SceneObject> DropPoint(Ref<SceneObject> target) const { return guidePos ? guidePos : target; }
    virtual void UseUp(Ref<SceneObject> target);

private:
    bool Reaches(Vec2 point, Ref<SceneObject> target) const;
    void Hit(int index);
    void RemoveAt(std::size_t index);
    void ForgetDestroyedTargets();
};

/// More of the screen that counts as the target it sits on: an item brought over any active one of `areas`
/// hits that target, as a piece dropped on a customer's basket counts as dropped on its row of the wish list.
class DropAreas : public Extends<DropAreas> {
public:
    Refs<SceneObject> areas;

    /// `point` is in world units.
    bool Covers(Vec2 point) const;
};

/// A trigger whose targets can be hit again and again, so that its item never finishes.
class ItemActionTrigger2 : public Extends<ItemActionTrigger2, ItemActionTrigger> {
    Ref<SceneObject> DropPoint(Ref<SceneObject> target) const override { return target; }
    void UseUp(Ref<SceneObject>) override {}
};

}  // namespace shop
