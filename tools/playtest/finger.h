#pragma once

#include <functional>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

namespace shop {

/// A place on screen: a pixel from the bottom left, or the middle of an object, wherever that is by then.
class Spot {
public:
    Spot(Vec2 pixel);
    Spot(Ref<SceneObject> object, Vec2 canvasOffset = Vec2{0});

    /// Once its object is gone, where it last was.
    Vec2 Pixel() const;

private:
    Ref<SceneObject> object_;
    Vec2 canvasOffset_{0};
    mutable Vec2 pixel_{0};
};

/// Plays by touch, as a child does, running frames as it goes.
class Finger {
public:
    explicit Finger(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

    // Each of these runs one frame.
    void Down(const Spot& spot);
    void JumpTo(const Spot& spot);
    void Up();

    /// Lets real seconds pass, with the finger where it is.
    void Wait(double seconds);
    void MoveTo(const Spot& spot, double seconds = 0.3);
    void Tap(const Spot& spot);
    /// Down, along, a short rest, and up.
    void Drag(const Spot& from, const Spot& to, double seconds = 0.4);
    /// Down on the first, through the others, and up.
    void Trace(const std::vector<Spot>& spots, double secondsEach = 0.15);
    /// Goes round and round with the finger down already. The radius is in canvas units.
    void Circle(const Spot& centre, float radius, double seconds, double secondsATurn = 0.5);
    void Press(Key key);

private:
    /// Calls `step` with the share of `seconds` gone, once a frame and last with 1.
    void Over(double seconds, const std::function<void(float)>& step);

    std::function<void()> runFrame_;
};

}  // namespace shop
