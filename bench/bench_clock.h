// The one clock of the benchmark's measurements, and its durations in the
// units the table shows.
#pragma once

#include <chrono>

namespace bench {

using BenchClock = std::chrono::steady_clock;
using TimePoint = BenchClock::time_point;
using Duration = BenchClock::duration;

inline double milliseconds_between(TimePoint from, TimePoint to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

inline double seconds_between(TimePoint from, TimePoint to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace bench
