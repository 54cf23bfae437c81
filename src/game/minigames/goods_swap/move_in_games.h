#pragma once

#include "game/minigames/goods_swap/swap_stage.h"

namespace shop {

/// The child fills a shelf from a basket that the scene has packed.
class NewGoodsMoveInGame : public Singleton<NewGoodsMoveInGame, SwapStage> {
public:
    Refs<DragItem> dragItems;
    Refs<SceneObject> targets;       ///< The places, named like their goods.
    Ref<ViewItemDisplay> lanZiView;  ///< The basket's panel.
    Ref<SceneObject> content;        ///< Holds the items, and nothing else.

    /// Pairs items and places. The game does this itself when it starts.
    void Init();
    void Play();
    void AddScore();
    void Finish() { End(lanZiView); }

private:
    void OnStart() override { Init(); }
};

/// The child fills up to eight random places, from a basket that the game packs itself.
class NewGoodsMoveInGame2 : public Singleton<NewGoodsMoveInGame2, SwapStage> {
public:
    Ref<SceneObject> targetParent;  ///< Above every `NewGoodsItem` that may be chosen.
    Refs<SceneObject> dragItems;    ///< A copy of each chosen place.
    Refs<SceneObject> allTargets;
    Ref<ViewItemDisplay> lanZiView;  ///< The basket's panel.
    Ref<SceneObject> content;
    int score = 0;
    int scoreMax = 0;

    /// Chooses the places and packs the basket. The game does this itself when it starts.
    void Init();
    void Play();
    void AddScore();
    void Finish() { End(lanZiView); }

private:
    void OnStart() override { Init(); }
};

/// A place that `NewGoodsMoveInGame2` may choose.
class NewGoodsItem : public Extends<NewGoodsItem> {
public:
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }
};

/// A gap of a move-in game. It hides its own picture, and scores a moment after it is filled.
class MoveInGap : public Extends<MoveInGap, ShelfGap> {
public:
    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;
    void Settle(Ref<SceneObject> piece) override;
    virtual void Score() = 0;
};

/// A gap of `NewGoodsMoveInGame`.
class NewGoodsDisplayAnim : public Extends<NewGoodsDisplayAnim, MoveInGap> {
    void Score() override { NewGoodsMoveInGame::Instance()->AddScore(); }
};

/// A gap of `NewGoodsMoveInGame2`.
class NewGoodsDisplayAnim2 : public Extends<NewGoodsDisplayAnim2, MoveInGap> {
    void Score() override { NewGoodsMoveInGame2::Instance()->AddScore(); }
};

}  // namespace shop
