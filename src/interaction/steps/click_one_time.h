#pragma once

#include "foundation/my_message.h"
#include "interaction/hints/guide.h"
#include "interaction/steps/ui_interactive_manager.h"

namespace shop {

/// The step that waits for a tap, and hints at it while the child hesitates.
class ClickOneTime : public Extends<ClickOneTime, UIInteractiveItem> {
public:
    bool IsPointerDown = false;  ///< The press is enough; otherwise it takes a whole click.
    bool isClicked = false;
    bool oneTimeFinish = true;
    MyMessage clickEvent;
    bool isActivationManager = false;  ///< Stays out of sight while `manager` plays.
    Ref<UIInteractiveManager> manager;
    double lastClickTime = 1;
    GuideInfo guideInfo;

    void Init() override;
    void SetEnable(bool value) override;

private:
    void OnFrame() override;
    void Click();
    void FadeTo(bool visible);

    NotCopied<bool> playing_;
    Tween fade_;
    bool fadingIn_ = true;
};

}  // namespace shop
