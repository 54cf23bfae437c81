#pragma once

#include <string>

#include "foundation/singleton.h"
#include "game/minigames/shopping/shelf_goods.h"
#include "ui/panels/view_item_display.h"

namespace shop {

class ScrollRectTable;

/// Filling a shelf again: one drag from the table refills a kind of goods, at its purchase price.
class ReplenishmentGame : public Singleton<ReplenishmentGame> {
public:
    static constexpr int kTagsToAPage = 4;

    std::string saveKey;  ///< The section's key.
    Ref<SceneObject> goodsParent;
    Refs<ShoppingDragItem> shoppingDragItems;
    Ref<SceneObject> prefab;       ///< A price tag.
    Ref<SceneObject> slotParent;   ///< The content of the page being filled.
    Ref<SceneObject> tablePrefab;  ///< A page.
    Ref<SceneObject> tableSlotParent;
    Ref<ScrollRectTable> table;
    Refs<DragItem> dragItems;  ///< The restock items, one for each kind that is missing.
    Ref<Button> nextBtn;       ///< Leaves at once. It has a `ViewItemDisplay`.
    Ref<ViewItemDisplay> uiView;
    Refs<SceneObject> queHuoGuideList;  ///< Out-of-stock markers, named after their goods.
    Ref<ViewItemDisplay> guangGaoView;  ///< The offer of a free restock for watching a video.
    Ref<Button> guangGaoCancelBtn;
    Ref<Button> guangGaoCommitBtn;
    int scoreMax = 0;  ///< Kinds to restock.
    int score = 0;
    Event<> finEvent;

    /// Lays the table. The shelf has marked its sold pieces by now.
    void Init();
    void Play();
    /// Aims a restock item at the gaps of its kind.
    void ResetItem(Ref<DragItem> dragItem);
    /// Refills a kind and charges for it.
    void ShowItems(const std::string& itemName);
    /// Only the first call counts.
    void Finish();
    /// Stores which pieces are still missing.
    void Save();
    /// What a whole shelf of this kind would cost.
    int GetTotalPrice(const std::string& itemName) const;

    // The offer: it is taken up, its video was watched to the end, it is over.
    void CommitClick();
    void FinishAction();
    void CloseAction();

private:
    void OnStart() override;

    void AddRestockItem(const std::string& kind);
    Refs<ShoppingDragItem> PiecesOf(const std::string& kind) const;
    Refs<ShoppingDragItem> GapsOf(const std::string& kind) const;
    void ShowMarker(const std::string& kind, bool shown);
    void RefillForFree();

    bool freeRefillDue_ = false;
    bool finished_ = false;
};

/// Keeps the hand on what is in view: a restock item of the open page, sliding to its gap, else the arrow to
/// another page, else the next button. It sits beside the `ReplenishmentGame`.
class RestockHint : public Extends<RestockHint> {
    void OnFrame() override;
    void PointAt(Ref<Button> button);

    Ref<Button> pointedAt_;
};

}  // namespace shop
