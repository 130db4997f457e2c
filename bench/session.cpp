// Reading a program's output into the terminal model, chunk by chunk.
#include "bench/session.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <algorithm>
#include <thread>
#include <vector>

#include "bench/cpu_load.h"

namespace bench {

namespace {

constexpr long long nanoseconds_per_second = 1'000'000'000;
// Spinning for output that is due starts this long before it and gives up
// this long after.
constexpr auto spin_lead = std::chrono::microseconds(1500);
constexpr auto spin_tail = std::chrono::milliseconds(5);

// 126 and 127 are the child's own codes for a folder or program it could
// not start.
std::string end_of(const ChildEnd& end) {
    if (WIFSIGNALED(end.status)) {
        return "the program was killed by signal " + std::to_string(WTERMSIG(end.status));
    }
    const int status = WEXITSTATUS(end.status);
    if (status == 126 || status == 127) {
        return "the program could not be started";
    }
    return "the program ended with status " + std::to_string(status);
}

}  // namespace

Session::Session(const Command& command)
    : m_process(command), m_screen(command.rows, command.columns) {}

TimePoint Session::type(std::string_view keys) {
    const TimePoint now = BenchClock::now();
    m_process.write(keys);
    return now;
}

bool Session::take_chunk() {
    m_buffer.clear();
    return m_process.read_some(m_buffer) > 0;
}

void Session::sleep_until_output(TimePoint give_up) {
    const auto left =
        std::chrono::duration_cast<std::chrono::nanoseconds>(give_up - BenchClock::now()).count();
    const long long wait_ns = left > 0 ? left : 0;
    const timespec wait{static_cast<time_t>(wait_ns / nanoseconds_per_second),
                        static_cast<long>(wait_ns % nanoseconds_per_second)};
    pollfd watched{m_process.fd(), POLLIN, 0};
    ::ppoll(&watched, 1, &wait, nullptr);
}

// A thread with real-time priority would keep the kernel's terminal
// worker and the program itself off its CPU while it spun.
TimePoint Session::spin_start(Watch watch, TimePoint now) const {
    if (this_thread_is_before_the_load()) {
        return TimePoint::max();
    }
    if (watch == Watch::spinning) {
        return now;
    }
    if (m_due) {
        if (const auto due = m_due()) {
            return *due - spin_lead;
        }
    }
    return TimePoint::max();
}

// A bench that sleeps sees output only once the kernel has woken it, which
// on a virtual machine can take a millisecond; spinning sees it at once.
std::optional<TimePoint> Session::read_chunk(Duration timeout, Watch watch) {
    const TimePoint give_up = BenchClock::now() + timeout;
    TimePoint arrived{};
    for (;;) {
        const TimePoint now = BenchClock::now();
        const TimePoint spin_from = spin_start(watch, now);
        if (now < spin_from) {
            sleep_until_output(std::min(give_up, spin_from));
        } else if (now < spin_from + spin_lead + spin_tail) {
            // The terminal's input is handed on by a kernel worker, often on
            // this very CPU: yielding lets it run at once.
            ::sched_yield();
        } else {
            sleep_until_output(give_up);
        }
        arrived = BenchClock::now();
        if (take_chunk()) {
            break;
        }
        if (m_process.hung_up() || arrived >= give_up) {
            return std::nullopt;
        }
    }
    m_bytes += m_buffer.size();
    if (!m_first_byte_at) {
        m_first_byte_at = arrived;
    }
    m_screen.feed(m_buffer);
    if (m_observer) {
        m_observer(arrived, m_screen);
    }
    return arrived;
}

std::optional<TimePoint> Session::wait_for(const ScreenTest& done, Duration limit, Watch watch) {
    const TimePoint give_up = BenchClock::now() + limit;
    if (done(m_screen)) {
        return BenchClock::now();
    }
    for (;;) {
        const TimePoint now = BenchClock::now();
        if (now >= give_up || m_process.hung_up()) {
            return std::nullopt;
        }
        if (const auto arrived = read_chunk(give_up - now, watch); arrived && done(m_screen)) {
            return arrived;
        }
    }
}

TimePoint Session::expect(const ScreenTest& done, Duration limit, std::string_view what) {
    if (const auto arrived = wait_for(done, limit)) {
        return *arrived;
    }
    const std::string ended = m_process.hung_up() ? " (" + end_of(m_process.stop()) + ")" : "";
    throw ScriptError("no " + std::string(what) + " on the screen" + ended + ":\n" + screen_dump());
}

std::optional<TimePoint> Session::wait_quiet(Duration gap, Duration limit, Watch watch) {
    const TimePoint give_up = BenchClock::now() + limit;
    std::optional<TimePoint> last;
    while (BenchClock::now() < give_up && !m_process.hung_up()) {
        const auto arrived = read_chunk(gap, watch);
        if (!arrived) {
            break;
        }
        last = arrived;
    }
    return last;
}

void Session::pump_for(Duration length) {
    const TimePoint end = BenchClock::now() + length;
    for (TimePoint now = BenchClock::now(); now < end; now = BenchClock::now()) {
        if (!read_chunk(end - now, Watch::sleeping) && m_process.hung_up()) {
            std::this_thread::sleep_for(end - now);
            return;
        }
    }
}

// Rows below the last one with text are left out.
std::string Session::screen_dump() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= m_screen.rows(); ++row) {
        std::string text = m_screen.row_text(row);
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(std::move(text));
    }
    while (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
    }
    if (rows.empty()) {
        return "  (a blank screen)\n";
    }
    std::string dump;
    for (const std::string& text : rows) {
        dump += "  |" + text + "\n";
    }
    return dump;
}

ScreenTest shows(std::string_view text) {
    return
        [text = std::string(text)](const TerminalModel& screen) { return screen.contains(text); };
}

ScreenTest row_shows(int row, std::string_view text) {
    return [row, text = std::string(text)](const TerminalModel& screen) {
        return screen.row_contains(row, text);
    };
}

}  // namespace bench
