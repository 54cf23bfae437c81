#pragma once

namespace shop {

/// The clock, in seconds. It stands still within a frame. Game time runs at the time scale.
class Time {
public:
    /// Sums of frame steps fall a hair short of round numbers; a wait within this of its end is over.
    static constexpr double kTolerance = 1e-6;

    static double Now();
    static float Delta();
    static double RealNow();
    static float RealDelta();
    static float Scale();
    /// A scene load sets it back to 1.
    static void SetScale(float scale);

private:
    friend class App;
    static void Advance(double realSeconds);
};

}  // namespace shop
