#pragma once

// Components for trying things out in a development scene. The game itself uses none of them.

#include "platform/platform.h"
#include "platform/scene/listening.h"

namespace shop {

/// Measures how far the finger travels after pressing its object.
class Test : public Extends<Test>, public PressHandler {
public:
    bool clickStart = false;
    Vec3 lastClickPos{0};
    float moveDistance = 0;  ///< In pixels.

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent&) override { clickStart = false; }

private:
    void OnStart() override;
    void OnFrame() override;
};

/// The two ends of a line to try out.
class TestLine : public Extends<TestLine> {
public:
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    Ref<Image> image;
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Finish)
};

/// A knob that follows the finger within a box.
class TestTouchBtn : public Extends<TestTouchBtn> {
public:
    Ref<SceneObject> displayBtn;
    Ref<SceneObject> topLeft;      ///< Gives the lowest x and y.
    Ref<SceneObject> bottomRight;  ///< Gives the highest.
    Vec3 lastLocalPos{0};
    float value = 0;
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override { lastLocalPos = displayBtn->LocalPosition(); }
    void OnFrame() override;
};

/// Puts one event on the bus.
class SendTest : public Extends<SendTest> {
private:
    void OnStart() override;
};

/// Logs the bus's general events.
class ReceiveTest : public Extends<ReceiveTest, Listening<GameEvent>> {
public:
    void OnEvent(const GameEvent& event) override;
};

/// A place for picture tools, with none so far.
class TextureEditor {};

}  // namespace shop
