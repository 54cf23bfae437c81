#pragma once

#include "foundation/my_message.h"
#include "interaction/probes/trigger_activation.h"
#include "interaction/steps/follow_mouse.h"

namespace shop {

/// A step in which a hand follows the finger from one of the goods to the next, until the finger lifts.
class HandStep : public Extends<HandStep, UIInteractiveItem> {
public:
    bool isActive = false;
    bool isAction = false;  ///< Following is paused while the hand acts.
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyTriggerCheck myTriggerCheck;  ///< Looks for goods.
    int currentStep = 0;            ///< 1 seeks goods, 2 has them, 3 is done with them.
    Refs<SceneObject> goodsList;
    Ref<SceneObject> Hand;
    Ref<SceneObject> HandContent;  ///< Where carried goods sit; by default `This`.
    Ref<SceneObject> goods;

    void Init() override;
    void SetEnable(bool value) override;

    void StartNewRound();
    void ActionStart() { isAction = true; }
    void ActionEnd() { isAction = false; }
    virtual void ToStep1();
    virtual void InTrigger(Vec3 position, Ref<SceneObject> touched) = 0;
    virtual void Cancel() = 0;
    void HandAnimPlay(bool value, Ref<SceneObject> argument = {});

    CALLABLE_BY_NAME(StartNewRound, ActionStart, ActionEnd, ToStep1, Cancel)

protected:
    /// The hand stops following for `seconds`.
    void Pause(float seconds);
    virtual void Probe();
    /// Leaves the goods in hand as they were found.
    virtual void LetGoOfGoods() { goods = nullptr; }

private:
    void OnFrame() override;
    void EndRound();
};

/// The hand picks goods up and carries them into a container; without one, they just vanish.
class ItemCarry : public Extends<ItemCarry, HandStep> {
public:
    MyTriggerCheck myTriggerCheck2;  ///< Looks for the container.
    float HandAnimTime = 0.1f;
    Ref<SceneObject> InventoryGO;
    Vec3 InventoryDisplayPos{0};
    Ref<SceneObject> goodsParentOld;
    Vec3 goodsPositionOld{0};

    void Init() override;
    void InitGoodsAnim();
    void InitInvAnim();

    void ToStep1() override;
    void InTrigger(Vec3 position, Ref<SceneObject> touched) override;
    void ToStep2();
    void InTrigger2(Vec3 position, Ref<SceneObject> container);
    void ToStep3();
    void Cancel() override;

    void GoodsAnimPlay(bool value);
    void InvAnimPlay(bool value);
    void InvShow(bool value);

    CALLABLE_BY_NAME(ToStep2, ToStep3)

private:
    void Probe() override;
    void LetGoOfGoods() override;

    Tween wayBack_;
};

/// The hand touches goods, and each reacts once.
class ItemTrigger : public Extends<ItemTrigger, HandStep> {
public:
    float animTime = 0.2f;
    MyMessage finishCheckMsg;
    bool sendTrigger2Hand = false;    ///< Tells the hand which goods it touched.
    bool autoCloseToTrigger = false;  ///< The hand jumps to the goods,
    Vec3 triggerPosOffset{0};         ///< so many canvas units from them.
    bool IsInOrderTrigger = false;

    void ToStep1() override;
    void InTrigger(Vec3 position, Ref<SceneObject> touched) override;
    void ToStep2();
    void ToStep3();
    void Cancel() override;

    void GoodsAnimPlay(bool value);

    CALLABLE_BY_NAME(ToStep2, ToStep3)
};

/// Tells a hand or goods, if there, to start or stop moving.
void SendAnim(Ref<SceneObject> object, bool play, Ref<SceneObject> argument = {});
/// Points the hint arrow at the nearest of `candidates` that can still be hit.
void PointAtNearest(Ref<SceneObject> from, const Refs<SceneObject>& candidates);

}  // namespace shop
