#pragma once

#include <string>

#include "foundation/singleton.h"
#include "platform/scene/listening.h"

namespace shop {

/// Tells the layouts what the banner is doing.
struct MyADEvent {
    static constexpr const char* kShowBanner = "ShowBanner";
    static constexpr const char* kHideBanner = "HideBanner";
    static constexpr const char* kUpdateHeight = "UpdateHeight";

    std::string EventName;

    static MyADEvent& e() { return RunState<MyADEvent>(); }
    static void Trigger(const std::string& EventName);
    static void ShowBanner() { Trigger(kShowBanner); }
    static void HideBanner() { Trigger(kHideBanner); }
    static void UpdateHeight() { Trigger(kUpdateHeight); }
};

enum class UIPosition { Top, Bottom };

/// Knows, for the whole run, where the banner is and how much room it takes, in canvas units.
class MyADBannerManager : public Listening<MyADEvent, Singleton<MyADBannerManager>> {
public:
    UIPosition BannerPos = UIPosition::Bottom;
    bool IsBannerShowing = false;
    int BannerHeight = 0;

    /// 0 while it is hidden.
    int GetBannerHeight() const { return IsBannerShowing ? BannerHeight : 0; }
    /// With the line that sets it off from the game.
    int GetBannerWithOtherHeight() const;
    /// A 0 never replaces a known height.
    void SetBannerHeight(int value);
    void ShowBanner() { IsBannerShowing = true; }
    void HideBanner() { IsBannerShowing = false; }
    /// Asks for the banner itself.
    void Show();

    void OnEvent(const MyADEvent& event) override;

private:
    void OnStart() override;
};

/// The line between the game and the banner, with a backing behind the banner.
class MyADSlitLine : public Extends<MyADSlitLine, Listening<MyADEvent>> {
public:
    Ref<SceneObject> BGImg;
    int lineHeight = 15;

    void OnEvent(const MyADEvent& event) override;

private:
    void OnStart() override;
    void LayOut();
};

/// The strip that covers the notch of a very long screen.
class BangScreenView : public Extends<BangScreenView, Listening<MyADEvent>> {
public:
    Ref<SceneObject> BGImg;
    bool isVertical = true;
    int lineHeight = 0;

    /// Lays it out at the side, for a screen that is held sideways.
    void UpdateWidth();

    void OnEvent(const MyADEvent& event) override;

private:
    void OnStart() override;
    void LayOut();
};

/// A panel that shrinks and moves out of the way of the banner and the notch.
class ViewDisplayWithADBanner : public Extends<ViewDisplayWithADBanner, Listening<MyADEvent>> {
public:
    Vec2 sizeOld{0};   ///< Its size offset with nothing in the way.
    Vec2 anPosOld{0};  ///< Its anchored position with nothing in the way.

    void OnEvent(const MyADEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override { LayOut(); }
    void LayOut();
};

}  // namespace shop
