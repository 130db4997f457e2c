// Measuring one key's echo.
#include "bench/echo_probe.h"

#include <thread>

#include "bench/process_stats.h"

namespace bench {

namespace {

constexpr auto echo_limit = std::chrono::milliseconds(500);
// Caps the wait for quiet before the key and again after its echo, so a program that keeps drawing
// holds up the probe for a bounded time.
constexpr auto burst_limit = std::chrono::milliseconds(100);
// A learner's keys come far apart; the program is back asleep before the
// next one.
constexpr auto key_gap = std::chrono::milliseconds(3);
constexpr auto settle_gap = std::chrono::milliseconds(30);

}  // namespace

std::optional<EchoSample> probe_echo(Session& session, std::string_view key,
                                     const ScreenTest& echoed) {
    std::this_thread::sleep_for(key_gap);
    // Output still on its way from earlier keys is read first; left unread, it would count into
    // this key's bytes.
    session.wait_quiet(std::chrono::microseconds(200), burst_limit);
    const pid_t pid = session.process().pid();
    const ProcessSample before = sample_process(pid);
    const std::uint64_t bytes_before = session.bytes_received();
    const TimePoint typed = session.type(key);
    const auto drawn = session.wait_for(echoed, echo_limit, Watch::spinning);
    if (!drawn) {
        return std::nullopt;
    }
    const auto last = session.wait_quiet(echo_quiet_gap, burst_limit, Watch::spinning);
    const ProcessSample after = sample_process(pid);
    if (before.threads == 0 || after.threads == 0) {
        return std::nullopt;  // /proc could not be read
    }
    EchoSample sample;
    // Typed at 0, drawn at 0.4 ms and last output at 0.6 ms give character_ms 0.4 and echo_ms 0.6.
    // Without a time from the quiet wait both are 0.4.
    sample.echo_ms = milliseconds_between(typed, last.value_or(*drawn));
    sample.character_ms = milliseconds_between(typed, *drawn);
    sample.cpu_ms = static_cast<double>(counted_since(before, after).cpu_nanoseconds) / 1e6;
    sample.main_thread_cpu_ms = static_cast<double>(after.main_thread_cpu_nanoseconds -
                                                    before.main_thread_cpu_nanoseconds) /
                                1e6;
    sample.bytes = static_cast<double>(session.bytes_received() - bytes_before);
    return sample;
}

void type_unmeasured(Session& session, std::string_view keys) {
    session.type(keys);
    session.wait_quiet(settle_gap, std::chrono::seconds(2));
}

BareEcho::BareEcho(const Command& command) : m_session(command) {
    m_session.expect(shows("R"), std::chrono::seconds(5), "bare echo");
}

// cat echoes at the cursor; a carriage return now and then keeps the echo
// away from the wrap at the last column.
std::optional<EchoSample> BareEcho::probe(std::string_view key) {
    constexpr int keys_per_row = 40;
    const TerminalModel& screen = m_session.screen();
    // The counter takes in the key about to be typed: the 41st finds it at 41, sends the carriage
    // return and becomes key 1 of the row.
    if (++m_keys_on_row > keys_per_row) {
        m_session.type("\r");
        m_session.wait_for([](const TerminalModel& s) { return s.cursor_column() == 1; },
                           std::chrono::seconds(1));
        m_keys_on_row = 1;
    }
    const int row = screen.cursor_row();
    const int column = screen.cursor_column();
    // The cursor is tested, not the cell: after a carriage return the row is typed over, and a
    // cell may already hold the same character.
    return probe_echo(m_session, key, [=](const TerminalModel& s) {
        return s.cursor_row() != row || s.cursor_column() != column;
    });
}

// Each sample adds one entry to every vector, which lets size() count echo_ms alone.
void EchoSamples::add(const EchoSample& sample) {
    echo_ms.push_back(sample.echo_ms);
    character_ms.push_back(sample.character_ms);
    cpu_ms.push_back(sample.cpu_ms);
    main_thread_cpu_ms.push_back(sample.main_thread_cpu_ms);
    bytes.push_back(sample.bytes);
}

void EchoSamples::store(Samples& samples, const std::string& figure) const {
    samples.add_all(figure + ".echo", echo_ms);
    samples.add_all(figure + ".character", character_ms);
    samples.add_all(figure + ".cpu", cpu_ms);
    samples.add_all(figure + ".main_cpu", main_thread_cpu_ms);
    samples.add_all(figure + ".bytes", bytes);
}

EchoRecord::EchoRecord(const Settings& settings, std::string figure)
    : m_bare(bare_echo_command(settings)),
      m_wanted(settings.echo_keys),
      m_figure(std::move(figure)) {}

void EchoRecord::measure(Session& session, char key, const ScreenTest& echoed,
                         const std::function<bool()>& undisturbed) {
    const std::string typed(1, key);
    const auto reference = m_bare.probe(typed);
    const auto sample = probe_echo(session, typed, echoed);
    // Both programs have been typed into even when the record is full, so a caller can finish its
    // line; such keys are neither kept nor counted as dropped.
    if (full()) {
        return;
    }
    // Kept or dropped as a pair, so entry i of both sets belongs to the same key. Dropped keys do
    // not bring full() nearer.
    if (sample && reference && undisturbed()) {
        m_program.add(*sample);
        m_reference.add(*reference);
    } else {
        ++m_dropped;
    }
}

// With the figure echo.check this files echo.check.echo beside echo.check.bare.echo, and one count
// for the pair, echo.check.dropped.
void EchoRecord::store(Samples& samples) const {
    m_program.store(samples, m_figure);
    m_reference.store(samples, m_figure + ".bare");
    samples.add(m_figure + ".dropped", m_dropped);
}

}  // namespace bench
