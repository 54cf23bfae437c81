#pragma once

#include <chrono>

namespace shop::playtest {

/// The time on the wall since it was made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

}  // namespace shop::playtest
