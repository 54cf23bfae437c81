#pragma once

#include <string>

#include "platform/platform.h"

namespace shop {

/// Shows the goods that the section's upgrades have unlocked, and locks in place of the rest.
class GoodsLockDisplayCtrl : public Extends<GoodsLockDisplayCtrl> {
public:
    std::string key;           ///< The section's.
    Refs<SceneObject> lv1GOs;  ///< Always on sale.
    Refs<SceneObject> lv2GOs;
    Refs<SceneObject> lv3GOs;
    Refs<SceneObject> lock1s;
    Refs<SceneObject> lock2s;
    Refs<SceneObject> lock3s;
    Event<> finEvent;

    void Init();
    void Play() {}
    void Finish() { finEvent.Raise(); }
};

/// Changes the look of the furniture for as long as its own object, a game, is switched on.
class ShelfDressing : public Extends<ShelfDressing> {
public:
    Refs<SceneObject> shown;
    Refs<SceneObject> hidden;
    Refs<SceneObject> paled;  ///< Bright things that would draw the eye from the game.

private:
    void OnEnable() override { Dress(true); }
    void OnDisable() override { Dress(false); }

    void Dress(bool on) const;
};

}  // namespace shop
