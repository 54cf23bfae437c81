#pragma once

#include <string>

#include "interaction/drag/drop_animation.h"

namespace shop {

class ShoppingGame;

/// A piece of goods on a shelf, named after its kind. Once sold, it is where a new one is dropped.
class ShoppingDragItem : public Extends<ShoppingDragItem, DragItemAnimLauncher> {
public:
    std::string saveKey;  ///< Tells it from every other piece of its shelf.
    bool isUsed = false;  ///< Sold, and so neither seen nor touched.
    Ref<SceneObject> slot;

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void ShowOutLine() { SetOutlined(true); }
    void SetUsed(bool value);
    /// A copy under `parent` to stand for this kind of goods. It is visible, and no door keeps it out of
    /// reach.
    Ref<SceneObject> MakeSample(Ref<SceneObject> parent) const;
    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void OnCreate() override { SetOutlined(false); }
    void OnStart() override;

    void SetOutlined(bool outlined);
};

/// The pieces that are missing from a shelf, as stored under the shelf's key: each piece's key and a comma.
class TakenGoods {
public:
    /// Those of `pieces` that are stored as missing, in their order.
    static Refs<ShoppingDragItem> Among(const Refs<ShoppingDragItem>& pieces, const std::string& shelfKey);
    static std::string ListOf(const Refs<ShoppingDragItem>& pieces);
};

/// A row of the wish list as a place to drop goods: it takes what is wanted and sends the rest back.
class ShoppingBasketCtrl : public Extends<ShoppingBasketCtrl, DragItemAnimLauncher> {
public:
    Ref<SceneObject> slot;  ///< Holds the pieces that were bought, and nothing else.
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    Ref<ShoppingGame> shoppingGame;

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;

    void Accept(Ref<SceneObject> piece);
    void Refuse(Ref<SceneObject> piece);
};

}  // namespace shop
