#pragma once

#include "foundation/singleton.h"
#include "game/customers/customer_display.h"
#include "game/minigames/cashier/change_sorting.h"
#include "game/minigames/cashier/commodity_item_ctrl.h"
#include "interaction/drag/one_time_drop.h"
#include "interaction/gestures/arrow_orbit_btn.h"
#include "ui/animation/item_reveals.h"
#include "ui/scale_controller.h"

namespace shop {

/// The checkout: the child scans the goods, sorts the money into the till, and hands over the bag.
class ShouYinTaiGameManager : public Singleton<ShouYinTaiGameManager> {
public:
    Ref<SceneObject> dragItemPrefab;  ///< One kind of goods.
    Refs<DragItem> dragItems;         ///< In the order of scanning.
    Ref<SceneObject> dragItemParent;
    Refs<SceneObject> dragItemPosArray;
    std::size_t roomAtFullSize = 0;  ///< With more kinds than this, `dragItemParent` takes `crowdedScale`.
    float crowdedScale = 1;
    Ref<SceneObject> guKe;           ///< The customer.
    int index = 0;                   ///< Of the next goods to offer.
    Ref<DragItem> shangPinDragItem;  ///< The goods on offer.
    Ref<CommodityItemCtrl> commodityItemCtrl;
    Ref<SceneObject> inPos;       ///< Not read.
    Ref<SceneObject> saoMiaoChu;  ///< The scanner.
    Ref<Text> coinSpendTotalTxt;
    int coinSpendTotal = 0;
    Ref<SceneObject> gouWuDaiPos;           ///< Where the bag stands.
    Ref<ScaleController> scaleController1;  ///< These two zoom when everything is scanned.
    Ref<ScaleController> scaleController1_2;
    Ref<Button> part2StartBtn;              ///< Opens the till.
    Ref<ScaleController> scaleController2;  ///< Not read.
    Ref<ArrowOrbitBtn> arrowOrbitBtn;       ///< Not read.
    Ref<LingQianGuiLeiGame> lingQianGuiLeiGame;
    Ref<DragItemTrigger1Time> gouWuDai;    ///< The bag.
    Ref<ItemDisplayAnim> itemDisplayAnim;  ///< Not read.
    Ref<SceneObject> outScreenPos;         ///< Where the customer walks to.
    Ref<CustomerDisplayCtrl2> customerDisplayCtrl2;
    Event<> finEvent;

    /// Lays the customer's goods on the belt.
    void Init();
    void Play();
    void ShowNext();
    /// One kind of goods has been scanned.
    void Finish1Time();
    /// Everything has been scanned.
    void Part2Standby();
    void Part2Start() { ShouYinGameStart(); }
    void ShouYinGameStart();
    /// The money is in the till.
    void GouWuDaiStart();
    /// The customer has the bag.
    void Anim2Start();
    void Finish();

private:
    void OnStart() override;

    void OfferTillButton();
};

/// The barcode scanner: takes the goods, flashes, and lets the checkout go on.
class SaoMiaoYiAnim : public Extends<SaoMiaoYiAnim, DragItemAnimLauncher> {
public:
    Ref<SceneObject> slot;
    Ref<SceneObject> rotate;  ///< Hidden at the start.
    Ref<SceneObject> image;   ///< The red flash.
    Ref<SceneObject> outPos;  ///< Not read.

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void Play();
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;
};

}  // namespace shop
