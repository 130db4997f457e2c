// A reference measured the same way as the programs, so the table shows
// what the machine and the measuring itself cost: a bare timer that writes
// one byte on a fixed schedule of 20 ms steps, slept in ppoll() as the game's poll windows
// are: its step ratios are the floor under the races' pace figures.
#include "bench/reference.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>

#include "bench/benches.h"
#include "bench/session.h"

namespace bench {

namespace {

constexpr auto reference_step = std::chrono::milliseconds(20);

// Waits in ppoll() until the moment comes, as the game's poll window does.
void sleep_until(TimePoint moment) {
    for (TimePoint now = BenchClock::now(); now < moment; now = BenchClock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(moment - now);
        const timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                            static_cast<long>(left.count() % 1'000'000'000)};
        ::ppoll(nullptr, 0, &wait, nullptr);
    }
}

Command timer_command(const Settings& settings) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return Command{{self.string(), "--timer"}, std::filesystem::absolute(settings.build), {}};
}

}  // namespace

int run_reference_timer() {
    TimePoint next = BenchClock::now();
    for (;;) {
        next += reference_step;
        sleep_until(next);
        if (::write(STDOUT_FILENO, ".", 1) < 0 && errno != EINTR) {
            return 0;
        }
    }
}

void bench_reference_timer(const Settings& settings, Samples& samples, const std::string& figure) {
    Session session(timer_command(settings));
    std::optional<TimePoint> last;
    session.expect_output_at([&]() -> std::optional<TimePoint> {
        return last ? std::optional(*last + reference_step) : std::nullopt;
    });
    const TimePoint end = BenchClock::now() + settings.race_window;
    std::vector<double> ratios;
    while (BenchClock::now() < end) {
        const std::uint64_t before = session.bytes_received();
        const auto arrived = session.wait_for(
            [&](const TerminalModel&) { return session.bytes_received() > before; },
            reference_step * 5);
        if (!arrived) {
            break;
        }
        if (last) {
            ratios.push_back(milliseconds_between(*last, *arrived) /
                             std::chrono::duration<double, std::milli>(reference_step).count());
        }
        last = arrived;
    }
    samples.add_all(figure, ratios);
    session.process().stop();
}

}  // namespace bench
