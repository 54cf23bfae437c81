/*
 * Builds the draggable goods of a counter and registers the pictures for them. The template has
 * one holder for the resting look and one for the carried look. The record and the drag item are
 * given the same two holders, so both must be changed together.
 */
#include "content/kit/counter_goods.h"

#include "content/kit/draggable.h"
#include "game/minigames/cashier/commodity_item_ctrl.h"
#include "interaction/drag/drag_guides.h"

namespace shop::content {
namespace {

constexpr Vec2 kRestingSize{130};
constexpr Vec2 kCarriedSize{150};

}  // namespace

Node CounterGoodsTemplate(Ref<SceneObject> target) {
    const Node goods = Node::Template("Goods").Sized(kRestingSize);
    const Ref<CommodityItemCtrl> record = goods.Add<CommodityItemCtrl>();
    record->uiParent = goods.Child("Resting");
    record->dragParent = goods.Child("Carried");
    record->tiaoXingMa = goods.Art("Barcode", "cashier/barcode").At(24, -38).Scaled(0.8f).Turned(8).Faded(0);

    const Ref<DragItem> item = MakeDraggable(goods);
    item->UIIcon = record->uiParent;
    item->DragImage = record->dragParent;
    item->ForgiveDropsOn(target);
    goods.Add<DragItemLineGuide>();
    return goods;
}

void AddGoodsPictures(Catalog& catalog) {
    for (const std::string_view name : ShoppingItemInfo::AllNames()) {
        const auto add = [&](std::string_view folder, Vec2 size) {
            // The template runs after this loop, so it copies what it needs. `name` is only a
            // view, whose characters must outlive the catalog's entry.
            catalog.templates[Format("{}{}", folder, name)] = [name, size](Node picture) {
                picture.Showing(Format("goods/{}", name)).Sized(size);
            };
        };
        add(CommodityItemCtrl::kRestingPictures, kRestingSize);
        add(CommodityItemCtrl::kCarriedPictures, kCarriedSize);
    }
}

}  // namespace shop::content
