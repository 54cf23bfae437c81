#pragma once

#include "game/minigames/repairs/wire_game.h"
#include "interaction/rubbing/rub_task.h"

namespace shop {

/// The morning's work at the cashier desk: the child wipes it, and then plugs the till's cables back in.
class ShouYinJiXiuLiGameManager : public Extends<ShouYinJiXiuLiGameManager> {
public:
    Ref<SceneObject> qingJieGOPack;  ///< Everything that belongs to the repair.
    Ref<DragWithFloatValue2> maBu;   ///< The cloth.
    Ref<Button> dianXianBtn;         ///< Opens the wire game. Its object has a `ViewItemDisplay`.
    Ref<DianXianGame> dianXianGame;
    Ref<SceneObject> xianBefore;  ///< The till's wiring, broken and mended.
    Ref<SceneObject> xianAfter;
    Event<> finEvent;

    void Init();
    void Play();
    void DianXianGameOver();
    void Finish();

private:
    void OnCreate() override { qingJieGOPack->SetActive(false); }

    void StartWiping();
    void OfferCableButton();
};

/// A power-plug game with no rules of its own.
class DianYuanChaTouGame : public Extends<DianYuanChaTouGame> {
public:
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }
};

}  // namespace shop
