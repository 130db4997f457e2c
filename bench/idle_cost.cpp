// Measuring a waiting program's CPU share and wakeups.
#include "bench/idle_cost.h"

#include <algorithm>

#include "bench/process_stats.h"

namespace bench {

namespace {

// Leftovers of the step that led to the wait (the last frame, a sound
// being queued) pass before the window opens.
constexpr auto settle_time = std::chrono::milliseconds(500);

// The title tunes play for 9.5 s and the device closes 2 s after.
constexpr auto sound_limit = std::chrono::seconds(15);
// The interval between two looks at the sound device, and so about how late its closing may be
// noticed.
constexpr auto sound_check = std::chrono::milliseconds(50);

}  // namespace

// The device is looked at before the clock, so one that is already closed gives true even with a
// limit of zero. The wait may overrun the limit by about one check.
bool await_sound_device_closed(Session& session, Duration limit) {
    const TimePoint give_up = BenchClock::now() + limit;
    while (holds_sound_device(session.process().pid())) {
        if (BenchClock::now() >= give_up) {
            return false;
        }
        // Pumping instead of sleeping keeps the program's output read, so it does not block on a
        // full terminal buffer.
        session.pump_for(sound_check);
    }
    return true;
}

void record_resident(Session& session, Samples& samples, const std::string& figure) {
    // A reading of 0 or less files no sample, so it cannot drag the figures down as a false 0 MB.
    if (const long kilobytes = resident_kilobytes(session.process().pid()); kilobytes > 0) {
        samples.add(figure, static_cast<double>(kilobytes) / 1024.0);
    }
}

IdleCost measure_idle(Session& session, Duration length, Opening opening) {
    // With Opening::at_once the left side is false and the device is not looked at.
    if (opening == Opening::after_the_sound && !await_sound_device_closed(session, sound_limit)) {
        throw ScriptError("the sound device stayed open");
    }
    session.pump_for(settle_time);
    const pid_t pid = session.process().pid();
    const ProcessSample before = sample_process(pid);
    const TimePoint start = BenchClock::now();
    session.pump_for(length);
    const ProcessSample after = sample_process(pid);
    // The time that really passed is the divisor, not `length`, so a pump that overruns does not
    // inflate the figures.
    const double seconds = seconds_between(start, BenchClock::now());
    // Nanoseconds of CPU time become a share of one core: 50,000,000 ns over 5 s is 0.05 / 5 *
    // 100, or 1 percent. The counters are unsigned, so `from` must not exceed `to`.
    const auto percent = [seconds](std::uint64_t from, std::uint64_t to) {
        return static_cast<double>(to - from) / 1e9 / seconds * 100;
    };
    const auto rate = [seconds](std::uint64_t from, std::uint64_t to) {
        return static_cast<double>(to - from) / seconds;
    };
    // These counts are already differences between the samples, hence the 0 as their start below;
    // the main thread's are still raw counters and are subtracted in the lambdas.
    const ThreadCounts counted = counted_since(before, after);
    IdleCost cost;
    cost.cpu_percent = percent(0, counted.cpu_nanoseconds);
    cost.wakeups_per_second = rate(0, counted.voluntary_switches);
    cost.main_thread_cpu_percent =
        percent(before.main_thread_cpu_nanoseconds, after.main_thread_cpu_nanoseconds);
    cost.main_thread_wakeups_per_second =
        rate(before.main_thread_voluntary_switches, after.main_thread_voluntary_switches);
    return cost;
}

void record_idle(Session& session, Duration length, Samples& samples, const std::string& figure,
                 Opening opening) {
    const IdleCost cost = measure_idle(session, length, opening);
    samples.add(figure + ".cpu", cost.cpu_percent);
    samples.add(figure + ".wakeups", cost.wakeups_per_second);
    samples.add(figure + ".main_cpu", cost.main_thread_cpu_percent);
    samples.add(figure + ".main_wakeups", cost.main_thread_wakeups_per_second);
}

void record_memory_and_stop(Session& session, Samples& samples, const std::string& figure,
                            Peak peak) {
    // Must come before stop(), while the process still exists to be asked.
    const long peak_kilobytes = peak_resident_kilobytes(session.process().pid());
    const ChildEnd end = session.process().stop();
    // Linux gives ru_maxrss in kilobytes too, so the two compare directly. It covers the ending as
    // well, which is why before_the_stop leaves it out.
    const long kilobytes = peak == Peak::whole_session
                               ? std::max(peak_kilobytes, end.usage.ru_maxrss)
                               : peak_kilobytes;
    if (kilobytes > 0) {
        samples.add(figure, static_cast<double>(kilobytes) / 1024.0);
    }
}

}  // namespace bench
