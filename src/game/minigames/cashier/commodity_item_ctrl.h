#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/goods/shopping_item_info.h"
#include "interaction/drag/drag_item.h"

namespace shop {

enum class CommodityType { vegetables, fruit };

/// One kind of goods on a counter, with its price and how many of it the customer has taken.
class CommodityItemCtrl : public Extends<CommodityItemCtrl> {
public:
    /// A goods name after one of these is the resource path of its picture, at rest and while carried.
    static constexpr std::string_view kRestingPictures = "商品/UI/";
    static constexpr std::string_view kCarriedPictures = "商品/Drag/";

    std::string itemName;
    CommodityType commodityType = CommodityType::fruit;
    Ref<SceneObject> tiaoXingMa;  ///< The barcode label.
    int coinSpend = 1;            ///< The price of one piece.
    int num = 1;
    Refs<SceneObject> parents;
    Refs<SceneObject> itemDisplays;
    Ref<SceneObject> uiParent;
    Ref<SceneObject> dragParent;
    Event<> finEvent;

    void Init(const std::string& name, int count);
    void ShowTiaoXingMa();
    void ShowTiaoXingMaImmediate();
    /// Adds the price of all its pieces to a bill.
    void AddPriceTo(int& total) const;
    void Finish() { finEvent.Raise(); }
    void Play() {}
};

/// Makes a copy of `prefab` under `parent` for each kind in `basket`, the later ones behind the earlier.
/// A kind lies at the place with its entry's number; past the last place, at an anchored position from
/// `spare`.
Refs<DragItem> LayOutGoods(const std::vector<ShoppingItemInfo>& basket, Ref<SceneObject> prefab,
                           Ref<SceneObject> parent, const Refs<SceneObject>& places,
                           const std::function<Vec2()>& spare);

}  // namespace shop
