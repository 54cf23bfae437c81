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

/// An empty place on the shelf, into which a fresh piece settles.
class NewGoodsDisplayAnim3 : public Extends<NewGoodsDisplayAnim3, DragItemAnimLauncher> {
public:
    void AnimPlay(Ref<SceneObject> targetGO) override;

private:
    void Settle(Ref<SceneObject> piece);
};

/// The trash can that swallows stale goods.
class LaJiTongAnim2 : public Extends<LaJiTongAnim2, DragItemAnimLauncher> {
public:
    Ref<SceneObject> slot;      ///< Holds what was thrown in; it goes behind the can's front.
    Ref<SceneObject> startPos;  ///< Above the mouth.
    Ref<SceneObject> endPos;    ///< Inside.
    Event<> AddScoreEvent;      ///< A piece has reached the bottom.

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void AddScore() { AddScoreEvent.Raise(); }
    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void Swallow(Ref<SceneObject> piece);
};

}  // namespace shop
