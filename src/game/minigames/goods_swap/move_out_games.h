#pragma once

#include "game/minigames/goods_swap/swap_stage.h"

namespace shop {

/// Stale goods, which get an outline when it is time to throw them away.
class OldGoodsItem : public Extends<OldGoodsItem> {
public:
    Ref<SceneObject> displayImg;  ///< The picture; the first child with an image unless set.
    Event<> finEvent;

    void ShowOutLine() { SetOutlined(true); }
    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;
    void SetOutlined(bool outlined);
};

/// Stale goods, just like `OldGoodsItem`.
class OldGoodsItem2 : public Extends<OldGoodsItem2, OldGoodsItem> {};

/// The child throws stale goods into a trash can.
class MoveOutGame : public Extends<MoveOutGame, SwapStage> {
public:
    Refs<DragItem> dragItems;
    Ref<SceneObject> moveTarget;        ///< The trash can, with a `LaJiTongAnim`.
    Ref<ViewItemDisplay> laJiTongView;  ///< The trash can's panel.

    void Play();
    void AllItemHide();
    void Finish() { End(laJiTongView); }

private:
    void ArmItems();
};

/// The move-out game whose items the scene has made draggable. Its trash can finishes it.
class OldGoodsMoveOutGame : public Singleton<OldGoodsMoveOutGame, MoveOutGame> {};

/// The move-out game that makes its goods draggable itself. The scene binds its `Finish`.
class OldGoodsMoveOutGame2 : public Singleton<OldGoodsMoveOutGame2, MoveOutGame> {
public:
    Refs<OldGoodsItem> oldGoodsItems;

private:
    void OnStart() override;
};

/// The trash can that counts stale goods on the progress bar. When it is full it finishes the scene's
/// `OldGoodsMoveOutGame`, or where there is none raises its own `finEvent`.
class LaJiTongAnim : public Extends<LaJiTongAnim, GoodsBin> {
public:
    int score = 0;
    int scoreMax = 15;

    void AddScore() override;
};

}  // namespace shop
