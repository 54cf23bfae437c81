#pragma once

#include "platform/platform.h"

namespace shop {

/// The cashier desk: starts the checkout when a customer pays, and the repair on a cleaning morning.
class ShouYinTaiTotalCtrl : public Extends<ShouYinTaiTotalCtrl> {
public:
    bool isTest = false;          ///< Leaves it to the scene to start a game.
    Ref<SceneObject> qingJieGO;   ///< Holds the repair.
    Ref<SceneObject> shouKuanGO;  ///< Holds the checkout.
    Ref<SceneObject> guKe;        ///< The customer.
    Event<> finEvent;

    void Play();
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;

    Ref<SceneObject> GameOfTheMode() const;
};

/// A till game with no rules of its own.
class ShouYinTaiShouYinGame : public Extends<ShouYinTaiShouYinGame> {
public:
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }
};

}  // namespace shop
