#pragma once

#include "foundation/singleton.h"
#include "platform/platform.h"
#include "ui/panels/view_item_display.h"

// The level map's coins. They have nothing to do with the shop's gold.

namespace shop {

/// Adds and takes coins with a clink, and shows nothing.
class GoldCoinManager : public Extends<GoldCoinManager> {
public:
    int coinCount = 0;  ///< The last known count.

    static Ref<GoldCoinManager>& _instance() { return Registered<GoldCoinManager>(); }
    /// The scene's, or else a new one from the resource "GoldCoinManager".
    static Ref<GoldCoinManager> Instance();

    void CoinAdd(int value);
    void CoinReduce(int value);
    bool CoinIsEnough(int value) const;
    void CoinIsNotEnough();
    void TestAdd() { CoinAdd(10); }
    void Play() {}

private:
    void OnStart() override;
};

/// The counter on screen. New coins fly into it as stars, and count when they land.
class GoldCoinManagerOld : public Singleton<GoldCoinManagerOld> {
public:
    Ref<SceneObject> display;  ///< The frame, which bounces or shakes.
    Ref<Text> coinCount;
    Ref<ViewItemDisplay> displayView;

    void UpdateDisplay();
    void ShowDisplay() { displayView->Show(true); }
    void HideDisplay() { displayView->Hide(); }
    void CoinAdd(int value);
    void CoinReduce(int value);
    bool CoinIsEnough(int value) const;
    void CoinIsNotEnough();
    void TestAdd() { CoinAdd(1); }
    void Play() {}

private:
    void OnStart() override { UpdateDisplay(); }
    /// Coins still in the air are not lost with the scene.
    void OnDestroy() override;

    void Change(long long amount);

    NotCopied<long long> inFlight_;
};

}  // namespace shop
