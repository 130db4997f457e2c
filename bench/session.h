// One program under test: its pseudo-terminal, the terminal model that its
// output is read into, and the waits the benchmark scripts are made of
// (until a screen shows something, until the output goes quiet). Every
// chunk of output is stamped with the moment it arrived.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/pty_process.h"
#include "bench/terminal_model.h"

namespace bench {

// How the benchmark waits for output: asleep in poll(), or spinning on a
// non-blocking read, which sees a byte within a microsecond or so of its
// arrival and is used only where that matters (key to echo).
enum class Watch { sleeping, spinning };

using ScreenTest = std::function<bool(const TerminalModel&)>;
using ChunkObserver = std::function<void(TimePoint, const TerminalModel&)>;
using OutputDue = std::function<std::optional<TimePoint>()>;

// A script that could not go on: the screen did not show what it waited for.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Session {
  public:
    explicit Session(const Command& command);

    PtyProcess& process() { return m_process; }
    const TerminalModel& screen() const { return m_screen; }
    std::uint64_t bytes_received() const { return m_bytes; }
    std::optional<TimePoint> first_byte_at() const { return m_first_byte_at; }

    // Writes the keys; returns the moment just before the write.
    TimePoint type(std::string_view keys);
    // Reads until `done` holds after a chunk; returns the arrival of that
    // chunk, or nothing when `limit` has passed first.
    std::optional<TimePoint> wait_for(const ScreenTest& done, Duration limit,
                                      Watch watch = Watch::sleeping);
    // As wait_for, but a screen that never comes stops the script.
    TimePoint expect(const ScreenTest& done, Duration limit, std::string_view what);
    // Reads until no byte has come for `gap`; returns the arrival of the
    // last byte read, if any came.
    std::optional<TimePoint> wait_quiet(Duration gap, Duration limit,
                                        Watch watch = Watch::sleeping);
    // Reads whatever comes for a while.
    void pump_for(Duration length);
    // Called after every chunk with its arrival time; one observer at a time.
    void observe(ChunkObserver observer) { m_observer = std::move(observer); }
    // When output is next due, if known: the waits then spin from shortly
    // before that moment until it comes, and sleep otherwise.
    void expect_output_at(OutputDue due) { m_due = std::move(due); }

    // The screen as text, for the report of a script that failed.
    std::string screen_dump() const;

  private:
    // One chunk of output, or nothing before the timeout.
    std::optional<TimePoint> read_chunk(Duration timeout, Watch watch);
    bool take_chunk();
    void sleep_until_output(TimePoint give_up);
    TimePoint spin_start(Watch watch, TimePoint now) const;

    PtyProcess m_process;
    TerminalModel m_screen;
    std::string m_buffer;
    std::uint64_t m_bytes = 0;
    std::optional<TimePoint> m_first_byte_at;
    ChunkObserver m_observer;
    OutputDue m_due;
};

// Screen tests the scripts share.
ScreenTest shows(std::string_view text);
ScreenTest row_shows(int row, std::string_view text);

}  // namespace bench
