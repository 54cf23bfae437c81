#pragma once

#include <ctime>

namespace shop::playtest {

/// The time since it was made.
class Stopwatch {
public:
    /// This thread's own work, which a busy machine does not lengthen; or the time on the wall.
    enum class Counts : clockid_t { Work = CLOCK_THREAD_CPUTIME_ID, Wall = CLOCK_MONOTONIC };

    explicit Stopwatch(Counts counts = Counts::Work) : counts_(counts) {}

    double Seconds() const { return Now() - start_; }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    double Now() const {
        timespec now{};
        clock_gettime(static_cast<clockid_t>(counts_), &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    Counts counts_;
    double start_ = Now();
};

}  // namespace shop::playtest
