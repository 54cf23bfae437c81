#pragma once

#include <map>
#include <string>

#include "game/minigames/goods_rows/goods_rows.h"
#include "game/minigames/shopping/shelf_goods.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// A customer's visit to a shelf: the child drags each piece on the wish list to its row.
class ShoppingGame : public Extends<ShoppingGame> {
public:
    static constexpr int kMostKinds = 4;

    Ref<SceneObject> shoppingItemParent;
    Refs<ShoppingDragItem> shoppingDragItems;  ///< The shelf's pieces, without those behind a lock.
    Ref<ViewItemDisplay> guKeView;             ///< The customer.
    Ref<ShoppingBasketCtrl> gouWuLan;
    Ref<SceneObject> gouWuLanContent;
    std::map<std::string, int> ShoppingListDic;  ///< How many of each kind are still wanted.
    int buyNumMin = 2;
    int buyNumMax = 4;
    Refs<RequirementDisplayItem> requirementDisplayItems;  ///< The rows; each has a `ShoppingBasketCtrl`.
    Ref<ViewItemDisplay> requirementView;                  ///< The wish list.
    std::string saveKey = "saveKey";                       ///< The section's key.
    Event<> finEvent;

    /// Draws the wish list.
    void Init();
    /// Takes the pieces that were sold earlier off the shelf.
    void Load();
    void Play();

    /// Whether a piece of this kind is still wanted.
    bool ItemCheck(const std::string& itemName) const;
    void BuyItem(const std::string& itemName);
    void RequirementItemUpdate(const std::string& key, int value);
    /// No more of this kind can be picked up.
    void FinishItem(const std::string& itemName);
    void FinishCheck();
    /// Hands the purchases to the shop's day. Only the first call counts.
    void Finish();
    /// Adds the pieces that were bought to those missing from the shelf.
    void Save();

    /// Nothing when the kind is not on the list.
    Ref<RequirementDisplayItem> RowOf(const std::string& itemName) const;

private:
    void DrawWishList();
    void ShowWishList();
    void ArmGoods();
    Refs<ShoppingDragItem> BoughtPieces() const;
    void RecordPurchases() const;

    bool finished_ = false;
};

/// Shows an idle child which piece goes to which row of the wish list. It sits beside the `ShoppingGame`.
class WishListHint : public Extends<WishListHint> {
    void OnFrame() override;

    double waitingSince_ = 0;
};

}  // namespace shop
