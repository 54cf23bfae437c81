#pragma once

#include "platform/platform.h"

namespace shop {

class ScrollView;

/// Tells a pull across a list, which takes an item out, from a swipe along it, which scrolls.
class DragDirectionCheckBtn : public Extends<DragDirectionCheckBtn>, public PressHandler {
public:
    Event<> HorizontalEvent;
    Event<> VerticalEvent;
    int HorizontalEventCount = 0;
    int VerticalEventCount = 0;
    bool mouseMoveCheck = false;  ///< The present press has no direction yet.
    Vec3 mouseStartPos{0};        ///< Pixels.
    Ref<ScrollView> scrollRect;
    bool checkVertical = false;  ///< The directions in which the list scrolls when it is not paused.
    bool checkHorizontal = false;
    bool StartDrag = false;
    bool isPointerDown = false;

    void AddHorizontalListener(Callback action);
    void AddVerticalListener(Callback action);
    void RemoveHorizontalListener(const Callback& action);
    void RemoveVerticalListener(const Callback& action);
    void ScrollRectVerticalEnable(bool value);
    void ScrollRectHorizontalEnable(bool value);
    void CheckEnd() { mouseMoveCheck = false; }

    void OnPress(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnFrame() override;
    /// An item that goes away under the finger must not leave its list stuck.
    void OnDisable() override { EndPress(); }

    void EndPress();
    void Classify(Vec2 movement);
};

}  // namespace shop
