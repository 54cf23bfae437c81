#pragma once

#include "foundation/singleton.h"
#include "platform/platform.h"

namespace shop {

/// An entry of the fold-out menu, with its place in each of the menu's two layouts.
class ButtonItem : public Extends<ButtonItem> {
public:
    enum class Direction { horizonta, vertical };

    struct ButtonDisplayInfo {
        Direction direction = Direction::vertical;
        int index = 0;  ///< How many slots to the right, or down.
        bool isDisplay = false;
    };

    ButtonDisplayInfo displayInfo1;  ///< While the menu is closed.
    ButtonDisplayInfo displayInfo2;  ///< While it is open.
};

/// The fold-out menu that leads home or to the hall. Its object has a `SceneChangeCtrl` and a
/// `ViewItemDisplay`.
class ButtonPackage : public Singleton<ButtonPackage> {
public:
    Refs<ButtonItem> items;  ///< When empty, those below it.
    bool isOpen = false;
    float space = 200;  ///< From one slot to the next.
    Ref<Button> cancelBtn;
    Ref<Button> startBtn;
    Ref<Button> settingBtn;
    Ref<Button> mapBtn;  ///< Optional.

    /// A negative time stands for the usual one.
    void ChangeDisplay(bool open, float time);
    void ChangeDisplay(float time) { ChangeDisplay(!isOpen, time); }
    void DisplayType1() { ChangeDisplay(true, -1); }
    void DisplayType2() { ChangeDisplay(false, -1); }

    void Show();
    void Hide();

private:
    void OnCreate() override;
};

}  // namespace shop
