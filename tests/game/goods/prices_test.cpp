/*
 * Checks the goods catalogue: restocking costs, selling prices, shelf sections and pictures.
 * AllNames drives two of the tests, so a newly added item is checked against the cost table, the
 * sections and both picture sets.
 */
#include <map>

#include "game/day/sections.h"
#include "support/game_test.h"

namespace shop {
namespace {

using Goods = GameTest;

TEST_F(Goods, RestockingCostFollowsTheSellingPrice) {
    const std::map<int, int> costOf{{3, 1}, {5, 2}, {6, 3}, {8, 4}, {10, 5}, {15, 8}, {18, 10}, {20, 12}};
    for (const std::string_view name : ShoppingItemInfo::AllNames()) {
        // The lookup throws for a selling price missing from the table. "U盘" has its cost stated
        // apart from its price.
        const int cost = name == "U盘" ? 4 : costOf.at(ShoppingItemInfo::GetPrice(name));
        EXPECT_EQ(ShoppingItemInfo::GetPurchasePrice(name), cost) << name;
    }
}

TEST_F(Goods, ArePricedByTheirExactName) {
    EXPECT_EQ(ShoppingItemInfo::GetPrice("yinliao1"), 3);
    EXPECT_EQ(ShoppingItemInfo::GetPrice("yinliao10"), 8);
    EXPECT_EQ(ShoppingItemInfo::GetPrice("鸡"), 20);
    EXPECT_THROW(ShoppingItemInfo::GetPrice("YinLiao1"), std::invalid_argument);
}

TEST_F(Goods, EachStandsInOneSectionAndHasItsPictures) {
    std::map<std::string_view, int> shelves;
    for (const Section& section : Section::All()) {
        for (const std::string_view name : section.Goods()) ++shelves[name];
    }
    EXPECT_EQ(shelves.size(), 92U);
    // A picture that is missing logs an error.
    for (const std::string_view name : ShoppingItemInfo::AllNames()) {
        // Indexing would add a missing name with count 0, so the size is compared before this
        // loop.
        EXPECT_EQ(shelves[name], 1) << name;
        EXPECT_TRUE(Picture::Named(Format("goods/{}", name))) << name;
        EXPECT_TRUE(Picture::Named(Format("goods/stale/{}", name))) << name;
    }
}

}  // namespace
}  // namespace shop
