#pragma once

#include "foundation/singleton.h"
#include "game/minigames/goods_rows/goods_rows.h"
#include "game/minigames/goods_swap/swap_props.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// The goods swap: a few goods on the shelf have gone stale. The child throws them in the trash can, then
/// fills the gaps from a basket of fresh ones.
class ReplenishmentGame2 : public Singleton<ReplenishmentGame2> {
public:
    Ref<SceneObject> targetParent;  ///< Above every `ReplenishmentGoodsItem` that may be chosen.
    bool isMoveOut = true;
    bool isMoveIn = true;
    Refs<SceneObject> oldDragItems;     ///< The stale pieces.
    Ref<SceneObject> laJiTongTarget;    ///< The trash can, with a `LaJiTongAnim2`.
    Ref<ViewItemDisplay> laJiTongView;  ///< The trash can's panel.
    Refs<SceneObject> newDragItems;     ///< The fresh pieces.
    Refs<SceneObject> allTargets;
    Ref<ViewItemDisplay> lanZiView;  ///< The basket's panel.
    Ref<SceneObject> content;        ///< The parent of the basket's rows.
    Ref<SceneObject> itemPrefab;     ///< A row, with a `RequirementDisplayItem2`.
    Refs<RequirementDisplayItem2> dragSlotList;
    int moveOutScore = 0;
    int moveInScore = 0;
    int scoreMax = 0;  ///< How many places were chosen.
    Event<> finEvent;

    /// Chooses the places and makes their pieces. The game does this itself, just after it starts.
    void Init();
    void Play();
    void MoveOutGameStart();
    void MoveOutAddScore();
    void MoveOutGameOver();
    void MoveInGameStart();
    void MoveInAddScore(Ref<SceneObject> itemTran);
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;
    Ref<SceneObject> MakeStalePiece(Ref<SceneObject> place) const;
    Ref<SceneObject> MakeFreshPiece(Ref<SceneObject> place) const;
    void PutInBasket(Ref<SceneObject> piece);
    Ref<RequirementDisplayItem2> RowOf(const std::string& key) const;
    void ArmStalePieces();
    void ArmFreshPieces();
};

}  // namespace shop
