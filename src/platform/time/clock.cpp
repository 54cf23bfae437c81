/*
 * Keeps a real and a game clock in shared run state. Advance moves both by one frame's step, and
 * the getters read what it left until the next step.
 */
#include "platform/time/clock.h"

#include <algorithm>

#include "platform/core/run_state.h"

namespace shop {
namespace {

/// After a stall the game goes on from where it was, and does not leap.
constexpr double kLongestStep = 0.1;

struct Clock {
    double now = 0;
    double delta = 0;
    double realNow = 0;
    double realDelta = 0;
    float scale = 1;
};

}  // namespace

double Time::Now() {
    return RunState<Clock>().now;
}

float Time::Delta() {
    return static_cast<float>(RunState<Clock>().delta);
}

double Time::RealNow() {
    return RunState<Clock>().realNow;
}

float Time::RealDelta() {
    return static_cast<float>(RunState<Clock>().realDelta);
}

float Time::Scale() {
    return RunState<Clock>().scale;
}

void Time::SetScale(float scale) {
    // Below 0 becomes 0, so game time can stand still but not run back.
    RunState<Clock>().scale = std::max(scale, 0.0f);
}

void Time::Advance(double realSeconds) {
    auto& clock = RunState<Clock>();
    // The real clock is cut too: a stall of 0.25 s at scale 0.5 adds 0.1 to realNow and 0.05 to
    // now.
    clock.realDelta = std::clamp(realSeconds, 0.0, kLongestStep);
    clock.realNow += clock.realDelta;
    clock.delta = clock.realDelta * clock.scale;
    clock.now += clock.delta;
}

}  // namespace shop
