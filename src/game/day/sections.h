#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/day/supermarket_game_manager.h"

namespace shop {

/// One of the nine sections of the shop, with the fields of the day's state that belong to it.
struct Section {
    static constexpr int kCount = 9;
    static constexpr int kTopLevel = 2;

    /// In the order of `MyConst::allShangPinTypeNameArray`, which every table of sections follows.
    static const std::array<Section, kCount>& All();
    /// Null for any other key.
    static const Section* WithKey(std::string_view key);
    static const Section* WithKeyInAnyCase(std::string_view key);

    int Index() const { return static_cast<int>(this - All().data()); }
    /// The names of the goods on its shelf.
    std::span<const std::string_view> Goods() const;
    /// Fruit and vegetables go on the scale before they are paid for.
    bool IsWeighed() const { return key == MyConst::shuiGuoKey || key == MyConst::ShuCaiKey; }

    std::string_view key;
    std::string_view scene;
    std::string_view levelKey;  ///< In the preferences.
    std::array<int, kTopLevel> upgradeCosts;
    int SupermarketGameManager::*level;
    bool SupermarketGameManager::*needsRestock;
    bool SupermarketGameManager::*needsCleaning;  ///< Null where there is no cleaning game.
    ShoppingItemInfo::ShoppingItemName firstGoods;
    ShoppingItemInfo::ShoppingItemName lastGoods;
};

/// One of the ten morning tasks.
struct CleaningTask {
    static constexpr int kCount = 10;

    static const std::array<CleaningTask, kCount>& All();

    std::string_view key;
    bool SupermarketGameManager::*isDue;
};

/// The scene of a shelf or desk; empty for any other key.
std::string_view SceneOfPlace(std::string_view key);

}  // namespace shop
