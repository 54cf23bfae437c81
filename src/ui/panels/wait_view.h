#pragma once

#include "foundation/singleton.h"
#include "platform/platform.h"

namespace shop {

/// The overlay that asks the player to wait while a video loads.
class WaitView : public Singleton<WaitView> {
public:
    void Show();
    void Hide();
};

/// The scene's controls, which get out of the way while something is dragged. Its object has a `ViewDisplay`.
class UIView : public Extends<UIView> {
public:
    bool IsInstance = true;

    static Ref<UIView>& instance() { return Registered<UIView>(); }
    static Ref<UIView> Instance() { return instance(); }
    /// These do nothing in a scene that has no such panel.
    static void Show();
    static void Hide();

    void SelfShow();
    void SelfHide();

private:
    void OnCreate() override;
};

}  // namespace shop
