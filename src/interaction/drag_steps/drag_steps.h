#pragma once

#include "foundation/my_message.h"
#include "interaction/drag_steps/simple_drags.h"
#include "interaction/hints/guide.h"
#include "interaction/steps/ui_interactive_manager.h"

namespace shop {

/// A tool's icon, which starts the tool when it is pressed or pulled out of its list. The step never ends.
class DragBtnSwitch : public Extends<DragBtnSwitch, UIInteractiveItem> {
public:
    bool isClicked = false;
    Ref<UIInteractiveManager> manager;  ///< The tool's own steps.
    double lastClickTime = 1;
    GuideInfo guideInfo;
    bool HideUIWhenDrag = false;
    MyMessage ClickMsg;
    bool isPointCheck = false;  ///< `Init` sets one of these three.
    bool isVerticalCheck = false;
    bool isHorizontalCheck = false;

    CALLABLE_BY_NAME(ClickSelf, ClickEnd)

    void Init() override;
    void SetEnable(bool value) override;
    void ClickSelf();
    void ClickEnd();
    void AddListener();
    void RemoveListener();

private:
    void OnFrame() override;

    NotCopied<bool> listening_;
};

/// A step that ends when its object is dragged onto a target. It works only once.
class DragOneTime : public Extends<DragOneTime, UIInteractiveItem> {
public:
    Ref<SceneObject> targetPosGO;
    float targetDistance = 0;  ///< World units; by default the target's width.
    Ref<UIDragFSM> dragFSM;
    Tween tweener;
    bool CanUsed = true;

    void Init() override;
    void SetEnable(bool value) override;
    void InArea();

private:
    void OnFrame() override;
};

}  // namespace shop
