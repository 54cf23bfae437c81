#pragma once

#include "platform/draw/display.h"

namespace shop::desktop {

/// How long each frame lasts at the least: the display's period, or longer while nothing but slow motion,
/// such as a drifting cloud, is on the screen. That looks as smooth, and costs a driver that draws in
/// software far less. Whatever the child touches, and whatever answers it, keeps the display's rate.
class FramePacing {
public:
    static constexpr float kSlowPixelsPerSecond = 100;
    static constexpr double kSlowPeriod = 1.0 / 20;
    static constexpr double kSecondsAnsweringTouch = 1;

    /// Seconds, for a frame on a display of `displayPeriod` that came `seconds` after the one before and
    /// showed `shown`.
    double Period(double displayPeriod, double seconds, const Display::Refreshed& shown, bool touched);

private:
    double sinceTouched_ = 0;
};

}  // namespace shop::desktop
