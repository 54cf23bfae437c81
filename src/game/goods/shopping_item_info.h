#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/goods/goods_table.h"

namespace shop {

/// So many pieces of one kind of goods, as a customer has taken them.
struct ShoppingItemInfo {
    enum class ShoppingItemName {
#define SHOP_NAME(name, price, purchasePrice) name,
        SHOP_ALL_GOODS(SHOP_NAME)
#undef SHOP_NAME
    };

    /// What the customer pays for one piece. Both throw for a text that names no goods.
    static int GetPrice(std::string_view itemName);
    /// What restocking one piece costs the shop.
    static int GetPurchasePrice(std::string_view itemName);

    /// In the order of `ShoppingItemName`.
    static std::span<const std::string_view> AllNames();

    std::string itemName;
    int num = 0;
};

/// The selling prices, by the goods' names.
struct ConstPrice {
#define SHOP_PRICE(name, price, purchasePrice) static constexpr int name = price;
    SHOP_ALL_GOODS(SHOP_PRICE)
#undef SHOP_PRICE
};

/// The purchase prices, by the goods' names.
struct ConstPurchasePrice {
#define SHOP_PRICE(name, price, purchasePrice) static constexpr int name = purchasePrice;
    SHOP_ALL_GOODS(SHOP_PRICE)
#undef SHOP_PRICE
};

}  // namespace shop
