/*
 * Checks when FramePacing gives up the display's own rate for the slower one, and when it goes
 * back. The object remembers earlier calls, so the expectations hold only in the order written.
 */
#include "desktop/frame_pacing.h"

#include <gtest/gtest.h>

namespace shop::desktop {
namespace {

constexpr double kDisplay = 1.0 / 60;

TEST(FramePacing, SlowsForSlowMotionAloneAndNotWhileTheChildTouches) {
    FramePacing pacing;
    const Display::Refreshed drifting{true, 0.5f};
    EXPECT_EQ(pacing.Period(kDisplay, kDisplay, drifting, true), kDisplay);
    // A touch holds the full rate for a while: one step of 0.6 after it is not enough, two steps,
    // 1.2 in all, are.
    EXPECT_EQ(pacing.Period(kDisplay, 0.6, drifting, false), kDisplay);
    EXPECT_EQ(pacing.Period(kDisplay, 0.6, drifting, false), FramePacing::kSlowPeriod);
    // At the slower rate, the same speed moves things farther each frame.
    EXPECT_EQ(pacing.Period(kDisplay, FramePacing::kSlowPeriod, {true, 2.5f}, false),
              FramePacing::kSlowPeriod);
    EXPECT_EQ(pacing.Period(kDisplay, FramePacing::kSlowPeriod, {true, 6}, false), kDisplay);
    EXPECT_EQ(pacing.Period(kDisplay, kDisplay, {true, 4}, false), kDisplay);
    // The turning rays and the twinkles of the title.
    EXPECT_EQ(pacing.Period(kDisplay, kDisplay, {true, 1.5f}, false), FramePacing::kSlowPeriod);
    EXPECT_EQ(pacing.Period(kDisplay, kDisplay, {false, 0}, false), kDisplay);
    EXPECT_EQ(pacing.Period(kDisplay, kDisplay, drifting, false), FramePacing::kSlowPeriod);
    EXPECT_EQ(pacing.Period(kDisplay, kDisplay, drifting, true), kDisplay);
}

TEST(FramePacing, KeepsToTheRateOfTheDisplayThatShowsTheWindowNow) {
    FramePacing pacing;
    EXPECT_EQ(pacing.Period(kDisplay, kDisplay, {true, 4}, false), kDisplay);
    // The second argument still carries the old 1/60, and the answer must follow the first.
    EXPECT_EQ(pacing.Period(1.0 / 144, kDisplay, {true, 4}, false), 1.0 / 144);
}

}  // namespace
}  // namespace shop::desktop
