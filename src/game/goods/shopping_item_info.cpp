/*
 * Finds what goods cost by their text name. The names, selling prices and purchase prices are
 * expanded from one goods list, so a position found in the names fits both price tables. AllNames
 * lends out the same name table.
 */
#include "game/goods/shopping_item_info.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace shop {
namespace {

#define SHOP_NAME(name, price, purchasePrice) std::string_view{#name},
#define SHOP_PRICE(name, price, purchasePrice) ConstPrice::name,
#define SHOP_PURCHASE_PRICE(name, price, purchasePrice) ConstPurchasePrice::name,
constexpr std::array kNames{SHOP_ALL_GOODS(SHOP_NAME)};
constexpr std::array kPrices{SHOP_ALL_GOODS(SHOP_PRICE)};
constexpr std::array kPurchasePrices{SHOP_ALL_GOODS(SHOP_PURCHASE_PRICE)};

// Compares whole names one by one, case included; an unknown name throws before either price table
// is read.
std::size_t IndexOf(std::string_view itemName) {
    const auto* const found = std::ranges::find(kNames, itemName);
    if (found == kNames.end()) throw std::invalid_argument("no goods are named " + std::string(itemName));
    return found - kNames.begin();
}

}  // namespace

int ShoppingItemInfo::GetPrice(std::string_view itemName) {
    return kPrices[IndexOf(itemName)];
}

int ShoppingItemInfo::GetPurchasePrice(std::string_view itemName) {
    return kPurchasePrices[IndexOf(itemName)];
}

std::span<const std::string_view> ShoppingItemInfo::AllNames() {
    return kNames;
}

}  // namespace shop
