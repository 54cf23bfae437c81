/*
 * Turns a customer's basket into draggable goods, one object for each kind, and prices them.
 * LayOutGoods creates the objects and calls Init, which sets the name, count and unit price that
 * AddPriceTo later multiplies for the bill.
 */
#include "game/minigames/cashier/commodity_item_ctrl.h"

#include <algorithm>
#include <map>

#include "foundation/helpers/game_object_tools.h"
#include "game/day/coins.h"
#include "game/day/sections.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop {

void CommodityItemCtrl::Init(const std::string& name, int count) {
    itemName = name;
    num = count;
    coinSpend = ShoppingItemInfo::GetPrice(name);
    const bool isFruit = std::ranges::count(Section::WithKey(MyConst::shuiGuoKey)->Goods(), name) > 0;
    // Whatever is not among the goods of the fruit section counts as vegetables.
    commodityType = isFruit ? CommodityType::fruit : CommodityType::vegetables;
    GameObjectTools::CreateEntity(Resources::Load(std::string(kRestingPictures) + name), uiParent);
    GameObjectTools::CreateEntity(Resources::Load(std::string(kCarriedPictures) + name), dragParent);
}

void CommodityItemCtrl::ShowTiaoXingMa() {
    ParticleManager::SmallSuccess(tiaoXingMa, true, true);
}

void CommodityItemCtrl::ShowTiaoXingMaImmediate() {
    tiaoXingMa->SetActive(true);
    MyUGUI::FadeImmediate(tiaoXingMa, 1);
}

void CommodityItemCtrl::AddPriceTo(int& total) const {
    // The product is formed in 64 bits, so a high price times a large count does not overflow an
    // int. Three pieces at 4 coins add 12.
    AddCoins(total, std::int64_t{coinSpend} * num);
}

Refs<DragItem> LayOutGoods(const std::vector<ShoppingItemInfo>& basket, Ref<SceneObject> prefab,
                           Ref<SceneObject> parent, const Refs<SceneObject>& places,
                           const std::function<Vec2()>& spare) {
    Refs<DragItem> items;
    std::map<std::string, Ref<CommodityItemCtrl>> kinds;
    for (std::size_t entry = 0; entry < basket.size(); ++entry) {
        const auto& [name, count] = basket[entry];
        // A name met for the first time gets an empty reference, and filling it below stores the
        // new object in the map. Apple 2, pear 1, apple 3 gives two objects, with num at 5 for the
        // apples.
        Ref<CommodityItemCtrl>& kind = kinds[name];
        if (kind) {
            kind->num += count;
            continue;
        }
        const Ref<SceneObject> goods = GameObjectTools::CreateEntity(prefab, parent);
        kind = goods->Get<CommodityItemCtrl>();
        kind->Init(name, count);
        goods->SetAsFirstSibling();
        // Places go by position in the basket, not by kind: after that basket, a new fourth entry
        // takes places[3], and places[2] stays free.
        if (entry < places.size()) {
            goods->SetPosition(places[entry]->Position());
        } else {
            goods->SetAnchoredPosition(spare());
        }
        items.push_back(goods->Get<DragItem>());
    }
    return items;
}

}  // namespace shop
