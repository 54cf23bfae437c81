#pragma once

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

class ScrollBar;

/// A list of clothes with arrows that scroll it, and a finish button that appears after the first change.
/// It sits beside a `SampleScrollView2`.
class ScrollViewWithDressUpBtn : public Extends<ScrollViewWithDressUpBtn> {
public:
    Ref<SceneObject> triggerGameObject;  ///< Has the `ChangeDisplayManager` that wears the clothes.
    Ref<SceneObject> finishBtn;
    MyMessage finMsg;
    Event<> finEvent;
    Ref<Button> leftBtn;
    Ref<Button> rightBtn;
    bool viewIsHide = false;  ///< Closed by the finish button.
    bool finishBtnShow = false;
    // The latest scroll that it made by itself.
    double startTime = 0;
    bool isToRight = false;
    float Down2TopDuration = 0.5f;
    float startValue = 0;

    CALLABLE_BY_NAME(finishBtnClick, ChangeTriggerGameObject, ToLeft, ToRight, ToLeftImmediate,
                     ToRightImmediate)

    void Play();
    void finishBtnClick();
    void TargetChangeDisplay();
    void ChangeTriggerGameObject(Ref<SceneObject> triggerNew);
    void ScrollbarValueChange(float value);
    void ToLeft() { Scroll(false, kScrollTime); }
    void ToRight() { Scroll(true, kScrollTime); }
    void ToLeftImmediate() { Scroll(false, kQuickScrollTime); }
    void ToRightImmediate() { Scroll(true, kQuickScrollTime); }

private:
    static constexpr float kScrollTime = 0.5f;
    static constexpr float kQuickScrollTime = 0.1f;

    void OnStart() override;
    void OnFrame() override;

    Ref<ScrollBar> Bar() const;
    void Scroll(bool toRight, float duration);
    void HideFinishBtnAtOnce();
};

}  // namespace shop
