#pragma once

#include "platform/platform.h"

namespace shop {

/// A pad that ticks while a finger rubs it.
class MyTouchPad : public Extends<MyTouchPad>, public PressHandler {
public:
    Event<> touchEvent;
    float checkTimeInterval = 0.1f;
    float checkDistanceInterval = 5;  ///< Pixels.
    bool startCheck = false;          ///< A press is on the pad.
    double lastCheckTime = 0;
    Vec3 lastTouchPos{0};
    bool isPlaying = false;

    void Play() { isPlaying = true; }
    void Stop() { isPlaying = false; }

    void OnPress(const PointerEvent&) override { startCheck = true; }
    void OnRelease(const PointerEvent&) override { startCheck = false; }

    CALLABLE_BY_NAME(Stop)

private:
    void OnFrame() override;
    // The release never reaches a pad that was switched off under the finger.
    void OnDisable() override { startCheck = false; }
};

using MyTouchEvent = Event<Vec3>;

/// An area that reports every movement of the finger that pressed it.
class TouchAreaBase : public Extends<TouchAreaBase>, public PressHandler {
public:
    bool isStartTouch = false;
    Vec3 lastTouchPosition{0};
    MyTouchEvent OnTouch;  ///< The movement, in pixels.

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent&) override { isStartTouch = false; }

protected:
    void OnFrame() override;
    void OnDisable() override { isStartTouch = false; }
};

/// Shows a hint only while no finger is down.
class ShowWhenUnTouch : public Extends<ShowWhenUnTouch> {
public:
    bool isActive = false;
    Ref<SceneObject> targetGO;
    Event<> finEvent;

    void Play() { isActive = true; }
    void Stop();
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Stop, Finish)

private:
    void OnFrame() override;
};

}  // namespace shop
