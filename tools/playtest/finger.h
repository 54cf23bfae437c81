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
    /// A screen reports the finger's moves at its own pace, so a long frame brings several of them.
    void MoveTo(const Spot& spot, double seconds = 0.3);
    void Tap(const Spot& spot);
    /// Down, along, a short rest, and up.
    void Drag(const Spot& from, const Spot& to, double seconds = 0.4);
    /// Down on the first, through the others, and up.
    void Trace(const std::vector<Spot>& spots, double secondsEach = 0.15);
    /// Goes round and round with the finger down already. The radius is in canvas units.
    void Circle(const Spot& centre, float radius, double seconds, double secondsATurn = 0.5);
    /// Down, `moves` steps along and up, all within one frame, as a quick flick brings them; then frames
    /// until the game has seen the finger lift.
    void Flick(const Spot& from, const Spot& to, int moves = 2);
    /// The same with the finger down already: the last moves and the lifting come within one frame, as
    /// they do when a frame is slow.
    void LiftAt(const Spot& to, int moves = 2);
    void Press(Key key);

private:
    /// Calls `feed` with the share of `seconds` gone, as often in each frame as a screen reports in its
    /// time and last with 1, and runs the frames.
    void Over(double seconds, const std::function<void(float)>& feed);
    void FeedMovesAndLift(Vec2 from, const Spot& to, int moves);

    std::function<void()> runFrame_;
};

}  // namespace shop
