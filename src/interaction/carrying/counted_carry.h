#pragma once

#include <string>

#include "interaction/carrying/inventory.h"
#include "interaction/probes/trigger_activation.h"
#include "interaction/steps/follow_mouse.h"

namespace shop {

/// A hand that moves items one at a time from some `ItemInventory`s to others.
class ItemCarry2 : public Extends<ItemCarry2> {
public:
    bool isActive = false;
    bool isAction = false;  ///< Following is paused while the hand acts.
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyTriggerCheck StartingPoint;  ///< Looks for the sources.
    MyTriggerCheck EndPoint;       ///< Looks for the targets.
    int currentStep = 0;           ///< 1 seeks a source, 2 a target.
    Ref<SceneObject> Hand;
    std::string pickUpSound = "shua";
    std::string pickDownSound = "shua";
    bool isHaveGoods = false;
    Ref<ItemInventory> fromInv;
    bool resetPosWhenCancel = true;
    Ref<SceneObject> goods;
    Ref<SceneObject> goodsParentOld;
    Vec3 goodsPositionOld{0};

    void Init();
    /// Answers a press on the hand.
    void HandleOmbrelAction() { StartNewRound(); }
    void StartNewRound();
    void ActionStart() { isAction = true; }
    void ActionEnd() { isAction = false; }

    void ToStep1();
    void InTrigger(Vec3 position, Ref<SceneObject> source);
    void ToStep2();
    void InTrigger2(Vec3 position, Ref<SceneObject> target);
    void ToStep3();
    /// Gives a carried item back to its source.
    void Cancel();

    void GuideFullInv();
    void GuideEmptyInv();
    void HandAnimPlay(bool value);

    CALLABLE_BY_NAME(StartNewRound, ActionStart, ActionEnd, ToStep1, ToStep2, ToStep3, Cancel)

private:
    void OnStart() override;
    void OnFrame() override;
    void EmptyHand();
};

/// Fades in the item that an `ItemCarry2` holds.
class ItemCarryHand : public Extends<ItemCarryHand> {
public:
    Ref<SceneObject> DisplayGoods;

    virtual void ShowItem();
    virtual void HideItem();

    CALLABLE_BY_NAME(ShowItem, HideItem)

protected:
    void OnStart() override;
};

/// Swaps an empty hand for a full one instead.
class ItemCarryHand2 : public Extends<ItemCarryHand2, ItemCarryHand> {
public:
    Ref<SceneObject> touchDisplay;   ///< The full hand.
    Ref<SceneObject> cancelDisplay;  ///< The empty one.

    void ShowItem() override { ShowFull(true); }
    void HideItem() override { ShowFull(false); }

private:
    void OnStart() override { HideItem(); }
    void ShowFull(bool full);
};

}  // namespace shop
