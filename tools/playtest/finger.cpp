/*
 * Turns gestures into touch and key input by feeding events to Input and calling runFrame_ so that
 * time moves on. Timed moves go through Over, which spreads them across frames by the real clock,
 * while Flick and LiftAt feed all their events before the next frame runs. Targets are looked up
 * again at each report, so a gesture follows an object that moves.
 */
#include "playtest/finger.h"

#include <algorithm>
#include <cmath>

#include "platform/time/clock.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

/// How often a screen reports a moving finger.
constexpr double kReportsASecond = 60;

/// A game that was closed and opened again has a new clock, and whatever was being waited for is over.
double SecondsSince(double start) {
    // Infinity ends the loop in Wait, and Over clamps it to a share of 1, so its end point is
    // still fed.
    return Time::RealNow() < start ? INFINITY : Time::RealNow() - start;
}

}  // namespace

Spot::Spot(Vec2 pixel) : pixel_(pixel) {}

Spot::Spot(Ref<SceneObject> object, Vec2 canvasOffset) : object_(&*object), canvasOffset_(canvasOffset) {
    // Fills pixel_ while the object exists, so that a spot whose object goes before its first use
    // still has a place.
    Pixel();
}

Vec2 Spot::Pixel() const {
    if (object_) {
        pixel_ = Screen::FromWorld({object_->WorldRect().Centre(), 0}) +
                 canvasOffset_ * Screen::PixelsPerCanvasUnit();
    }
    return pixel_;
}

void Finger::Down(const Spot& spot) {
    Input::FeedDown(spot.Pixel());
    runFrame_();
}

void Finger::JumpTo(const Spot& spot) {
    Input::FeedMove(spot.Pixel());
    runFrame_();
}

void Finger::Up() {
    Input::FeedUp();
    runFrame_();
}

void Finger::Wait(double seconds) {
    const double start = Time::RealNow();
    while (SecondsSince(start) < seconds - Time::kTolerance) runFrame_();
}

void Finger::MoveTo(const Spot& spot, double seconds) {
    const Vec2 from = Input::PointerPosition();
    Over(seconds, [&](float share) { Input::FeedMove(glm::mix(from, spot.Pixel(), share)); });
}

void Finger::Tap(const Spot& spot) {
    Down(spot);
    Up();
}

void Finger::Drag(const Spot& from, const Spot& to, double seconds) {
    Down(from);
    MoveTo(to, seconds);
    Wait(0.05);
    Up();
}

void Finger::Trace(const std::vector<Spot>& spots, double secondsEach) {
    Down(spots.at(0));
    for (std::size_t i = 1; i < spots.size(); ++i) MoveTo(spots[i], secondsEach);
    Up();
}

void Finger::Circle(const Spot& centre, float radius, double seconds, double secondsATurn) {
    Over(seconds, [&](float share) {
        // Negative angles run clockwise, since y grows upwards. With 2 seconds at 0.5 a turn there
        // are 4 rounds, and a share of 0.0625 is a quarter turn, straight below the centre.
        const float angle = -glm::two_pi<float>() * share * static_cast<float>(seconds / secondsATurn);
        Input::FeedMove(centre.Pixel() +
                        Vec2{std::cos(angle), std::sin(angle)} * radius * Screen::PixelsPerCanvasUnit());
    });
}

void Finger::Flick(const Spot& from, const Spot& to, int moves) {
    Input::FeedDown(from.Pixel());
    FeedMovesAndLift(from.Pixel(), to, moves);
}

void Finger::LiftAt(const Spot& to, int moves) {
    FeedMovesAndLift(Input::PointerPosition(), to, moves);
}

void Finger::FeedMovesAndLift(Vec2 from, const Spot& to, int moves) {
    for (int move = 1; move <= moves; ++move) {
        Input::FeedMove(glm::mix(from, to.Pixel(), static_cast<float>(move) / static_cast<float>(moves)));
    }
    Input::FeedUp();
    // Runs at least one frame, then more for as long as Input still reports the pointer held.
    do {
        runFrame_();
    } while (Input::PointerHeld());
}

void Finger::Press(Key key) {
    Input::FeedKey(key, true);
    runFrame_();
    Input::FeedKey(key, false);
    runFrame_();
}

void Finger::Over(double seconds, const std::function<void(float)>& feed) {
    const double start = Time::RealNow();
    for (double share = 0; share < 1;) {
        const double before = share;
        // Counts the coming frame as gone already: a move of 0.3 s in frames of 0.1 s feeds up to
        // a third before its first frame. The tolerance keeps a rounding error from costing one
        // frame more.
        const double gone = SecondsSince(start) + Time::RealDelta() + Time::kTolerance;
        share = seconds > 0 ? std::min(gone / seconds, 1.0) : 1;
        // A frame of 0.1 s brings 6 reports, and a very short one still brings 1.
        const long reports = std::max(1L, std::lround(Time::RealDelta() * kReportsASecond));
        for (long report = 1; report <= reports; ++report) {
            feed(static_cast<float>(std::lerp(before, share, static_cast<double>(report) / reports)));
        }
        runFrame_();
    }
}

}  // namespace shop
