#pragma once

#include "game/minigames/cashier/commodity_item_ctrl.h"
#include "game/minigames/weighing/scale_parts.h"

namespace shop {

/// Weighing a customer's fruit and vegetables: each kind goes on the pan, gets a label, and slides to the
/// bag.
class ChengZhongGameManager : public Extends<ChengZhongGameManager> {
public:
    Ref<SceneObject> dragItemPrefab;
    Refs<DragItem> dragItems;  ///< The goods, in weighing order.
    Ref<SceneObject> dragItemParent;
    Refs<SceneObject> dragItemPosArray;
    int index = 0;                   ///< Of the next goods to offer.
    Ref<DragItem> shangPinDragItem;  ///< The goods whose turn it is.
    Ref<CommodityItemCtrl> commodityItemCtrl;
    Ref<SceneObject> chengZhongChu;  ///< The pan, with its `ChengZhongChuCtrl`.
    Ref<Button> vegetablesBtn;
    Ref<Button> fruitBtn;
    Ref<TiaoXingMaCreater> tiaoXingMaCreater;  ///< The label printer.
    Ref<SceneObject> tiaoXingMaDragPrefab;     ///< A printed label, with a `DragItemTrigger1Time`.
    Ref<SceneObject> tiaoXingMaParent;
    Ref<Text> coinSpendTotalTxt;
    int coinSpendTotal = 0;        ///< Only shown: the goods are paid for at the cashier desk.
    Ref<SceneObject> gouWuDaiPos;  ///< The bag. Weighed goods slide to its x, and stay beside it.
    Event<> finEvent;

    void Init();
    void Play() { ShowNext(); }
    void ShowNext();
    /// The goods have settled on the pan.
    void ChengZhongStandby();
    void VegetablesBtnClick() { PressKey(CommodityType::vegetables); }
    void FruitBtnClick() { PressKey(CommodityType::fruit); }
    /// Prints a label for the child to stick on.
    void ShowTiaoXingMa();
    void Finish1Time() { ShowNext(); }
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;

    void PressKey(CommodityType key);
    void HideKeys();
    void OfferLabel();
    void StickLabel();
    void SlideToBag();
    void LeaveInBag();
};

}  // namespace shop
