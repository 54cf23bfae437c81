/*
 * Chooses the shortest time a frame may take, from recent motion and touches.
 */
#include "desktop/frame_pacing.h"

namespace shop::desktop {

double FramePacing::Period(double displayPeriod, double seconds, const Display::Refreshed& shown,
                           bool touched) {
    sinceTouched_ = touched ? 0 : sinceTouched_ + seconds;
    // After 0.02 seconds, a move of 2 pixels is still slow.
    const bool slow = shown.drew && shown.farthestMove <= kSlowPixelsPerSecond * seconds;
    return slow && sinceTouched_ > kSecondsAnsweringTouch ? kSlowPeriod : displayPeriod;
}

}  // namespace shop::desktop
