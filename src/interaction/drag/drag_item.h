#pragma once

#include <string>

#include "foundation/my_message.h"
#include "interaction/drag/item_action_trigger.h"
#include "platform/platform.h"

namespace shop {

/// Something that the child picks up and carries to a target. Let go anywhere else, it slides home.
///
/// Its `ItemActionTrigger` watches for a hit. From then on the item is frozen and belongs to the target's
/// animation, which ends with `ContinueCtrl`, `BackHome` or `PlayNext`, or else keeps the item for good.
class DragItem : public Extends<DragItem> {
public:
    Ref<SceneObject> UIIcon;     ///< Shown at rest. The two looks are swapped only when both are set.
    Ref<SceneObject> DragImage;  ///< Shown while carried.
    bool AutoPlay = false;
    bool AutoBackWhenCancel = true;  ///< Otherwise it stays where it is let go.
    Vec3 defPos{0};                  ///< Home, within `oldParent`.
    bool ShakeWhenDisable = true;
    Event<> disableEvent;  ///< A press while it is not armed.
    bool MarkWhenFinish = false;
    bool MarkWhenCall = false;
    Ref<SceneObject> mark;  ///< The done mark; the child "Mark" unless set.
    float backHomeTime = 0.2f;
    bool isActive = false;  ///< Armed: a press picks it up.
    bool isPickUp = false;
    bool isInAction = false;        ///< Handed to a target.
    Event<> ChildActionStartEvent;  ///< Picked up.
    Event<> ChildActionStopEvent;   ///< Put down.
    Ref<SceneObject> oldParent;     ///< The parent at home.
    bool autoCloseMousePos = true;  ///< Centres on the finger; otherwise hangs from where it was grabbed.
    Vec3 touchOffsetPos{0};         ///< From the finger to the item when it was grabbed.
    bool oneTimeOneDrag = false;    ///< Refuses to be picked up together with another item.
    std::string dragStartSound;
    bool playForever = false;
    Ref<SceneObject> leftTopPos;  ///< With `rightBottomPos`, the box that it cannot be carried out of.
    Ref<SceneObject> rightBottomPos;
    bool ChangeTopCanvasWhenDrag = true;  ///< Carried in front of the whole scene.
    Refs<Canvas> m_changeOrderCanvasList;
    bool HideUIWhenDrag = false;
    MyMessage finMsg;
    Event<> finEvent;
    bool isFinish = false;
    int lastSiblingIndex = 0;
    bool isBackHomeAniming = false;

    /// Some item was picked up, and the finger has not been lifted since.
    static bool& oneItemDraging();

    /// Arms it.
    void Play();
    /// Finishes it.
    void PlayNext();

    virtual void DragStart();
    void DragEnd();
    /// Slides home, and finishes when no target is left.
    void BackHome();
    /// Jumps to its parent's origin, which need not be `defPos`.
    void BackHomeImmediate() { BackHomeSetting(0); }
    virtual void BackHomeSetting(float duration);

    void ActionStart();
    void ActionEnd() { isInAction = false; }
    /// Takes control back from a target: on to the next one, or home when there is none.
    void ContinueCtrl();

    /// Nothing when it has no trigger.
    Ref<ItemActionTrigger> Trigger() const;
    Refs<SceneObject> targetTrans() const;
    void SetTargetTrans(Refs<SceneObject> targets);
    void ChangeTarget(Ref<SceneObject> target) { SetTargetTrans({target}); }
    void ChangeTarget(const Refs<SceneObject>& targets) { SetTargetTrans(targets); }
    void ClearTarget() { SetTargetTrans({}); }
    void RemoveTarget(Ref<SceneObject> target);

    /// Makes the place where it is now, within `parentNew`, its home.
    void ChangeParent(Ref<SceneObject> parentNew);
    void MoveTo(Ref<SceneObject> target, float duration, bool AlignedCheckPoint);

    bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }
    void ShowMark();
    void ShowMark(Vec3 startPos);

    void ShowGuide();
    void ShowGuideLoop();
    void HideGuideLoop();

    /// The canvases inside the item that sort apart from it, except while it is carried.
    const Refs<Canvas>& changeOrderCanvasList();

    // Set-up for items made at run time.
    void AddAnimReceiver();
    void AddActionTrigger();
    void AddTouchImage();
    /// Widens the hit radius until the item counts when it is over any side of `target`.
    void ForgiveDropsOn(Ref<SceneObject> target);

    CALLABLE_BY_NAME(PlayNext, BackHome, BackHomeImmediate, ContinueCtrl, ActionEnd, ShowMark, ShowGuide,
                     ShowGuideLoop, HideGuideLoop)

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Event<>& Presses() const;
    void ListenForPresses();
    void RefusePress();
    void StopTweensInPlace();
    void RememberHome();
    void ShowCarriedLook(bool carried);
    void SetTouchable(bool touchable);
    void SetInFront(bool inFront);
    void SetInnerCanvasesApart(bool apart);
    void MoveToRoot();
    void FollowFinger();
    void ArriveHome();
    void RevealMarkLater();
    std::string GuideKey() const;

    Tween flight_;
};

}  // namespace shop
