// Measuring a waiting program's CPU share and wakeups.
#include "bench/idle_cost.h"

#include <algorithm>

#include "bench/process_stats.h"

namespace bench {

namespace {

// Leftovers of the step that led to the wait (the last frame, a sound
// being queued) pass before the window opens.
constexpr auto settle_time = std::chrono::milliseconds(500);

}  // namespace

IdleCost measure_idle(Session& session, Duration length) {
    session.pump_for(settle_time);
    const pid_t pid = session.process().pid();
    const ProcessSample before = sample_process(pid);
    const TimePoint start = BenchClock::now();
    session.pump_for(length);
    const ProcessSample after = sample_process(pid);
    const double seconds = seconds_between(start, BenchClock::now());
    IdleCost cost;
    cost.cpu_percent =
        static_cast<double>(after.cpu_nanoseconds - before.cpu_nanoseconds) / 1e9 / seconds * 100;
    cost.wakeups_per_second =
        static_cast<double>(after.voluntary_switches - before.voluntary_switches) / seconds;
    return cost;
}

void record_idle(Session& session, Duration length, Samples& samples, const std::string& figure) {
    const IdleCost cost = measure_idle(session, length);
    samples.add(figure + ".cpu", cost.cpu_percent);
    samples.add(figure + ".wakeups", cost.wakeups_per_second);
}

void record_memory_and_stop(Session& session, Samples& samples, const std::string& figure) {
    const long peak_kilobytes = peak_resident_kilobytes(session.process().pid());
    const ChildEnd end = session.process().stop();
    const long kilobytes = std::max(peak_kilobytes, end.usage.ru_maxrss);
    if (kilobytes > 0) {
        samples.add(figure, static_cast<double>(kilobytes) / 1024.0);
    }
}

}  // namespace bench
