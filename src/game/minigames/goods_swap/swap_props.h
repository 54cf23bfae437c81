#pragma once

#include "interaction/drag/drop_animation.h"

namespace shop {

/// A place on a shelf whose goods can go stale.
class ReplenishmentGoodsItem : public Extends<ReplenishmentGoodsItem> {
public:
    Ref<SceneObject> imageOld;  ///< The stale look.
    Ref<SceneObject> imageNew;
    Event<> finEvent;

    void ShowNewItem(bool value);
    void Play() {}
    void Finish() { finEvent.Raise(); }
};

/// An empty place on a shelf, to which a fresh piece glides.
class ShelfGap : public Extends<ShelfGap, DragItemAnimLauncher> {
public:
    void AnimPlay(Ref<SceneObject> targetGO) override;

protected:
    /// The piece has arrived, and is still drawn in front of the scene.
    virtual void Settle(Ref<SceneObject> piece) = 0;
};

/// The goods swap's gap, where the piece goes back among its neighbours.
class NewGoodsDisplayAnim3 : public Extends<NewGoodsDisplayAnim3, ShelfGap> {
    void Settle(Ref<SceneObject> piece) override;
};

/// A trash can that swallows stale goods.
class GoodsBin : public Extends<GoodsBin, DragItemAnimLauncher> {
public:
    Ref<SceneObject> slot;      ///< Holds what was thrown in; it goes behind the can's front.
    Ref<SceneObject> startPos;  ///< Above the mouth.
    Ref<SceneObject> endPos;    ///< Inside.

    void AnimPlay(Ref<SceneObject> targetGO) override;
    /// A piece has reached the bottom.
    virtual void AddScore() = 0;
    void Play() {}
    void Finish() { finEvent.Raise(); }

protected:
    virtual void Swallow(Ref<SceneObject> piece);
};

/// The goods swap's trash can, which rattles and leaves the counting to its game.
class LaJiTongAnim2 : public Extends<LaJiTongAnim2, GoodsBin> {
public:
    Event<> AddScoreEvent;

    void AddScore() override { AddScoreEvent.Raise(); }

private:
    void Swallow(Ref<SceneObject> piece) override;
};

/// What the swap games have in common.
namespace goods_swap {

/// A panel has come up by then, and its pieces can be picked up.
inline constexpr float kPanelTime = 0.8f;

/// Makes a piece draggable at run time.
Ref<DragItem> MakeDraggable(Ref<SceneObject> piece);
/// Counts one more piece thrown away, on the progress bar too. True once `score` has reached `scoreMax`.
bool CountThrow(int& score, int scoreMax);

}  // namespace goods_swap

}  // namespace shop
