// One typed key and its echo: the time from writing the key to the program's
// terminal until the output that draws the echo has arrived, the CPU time
// the program spent meanwhile and the bytes it wrote.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/session.h"
#include "bench/settings.h"
#include "bench/summary.h"

namespace bench {

struct EchoSample {
    double echo_ms = 0;       // key written to the end of the burst that drew it
    double character_ms = 0;  // key written to the chunk in which the echo showed
    double cpu_ms = 0;
    double main_thread_cpu_ms = 0;
    double bytes = 0;
};

// The output that drew an echo has ended when nothing more came for this
// long after the echoed character appeared.
inline constexpr auto echo_quiet_gap = std::chrono::milliseconds(1);

// Types `key` and waits, spinning, until `echoed` holds and the output has
// gone quiet. Nothing when no echo came within a generous limit.
std::optional<EchoSample> probe_echo(Session& session, std::string_view key,
                                     const ScreenTest& echoed);

// Types keys that are not measured (page keys, the end of a line) and
// waits for the program to settle.
void type_unmeasured(Session& session, std::string_view keys);

// A bare echo in a terminal of its own (`stty raw -echo; exec cat`),
// typed the same key just before each measured key of a program, so that
// both meet the same machine.
class BareEcho {
  public:
    explicit BareEcho(const Command& command);
    std::optional<EchoSample> probe(std::string_view key);

  private:
    Session m_session;
    int m_keys_on_row = 0;
};

// All samples of one kind of echo, for the table.
struct EchoSamples {
    std::vector<double> echo_ms;
    std::vector<double> character_ms;
    std::vector<double> cpu_ms;
    std::vector<double> main_thread_cpu_ms;
    std::vector<double> bytes;

    void add(const EchoSample& sample);
    std::size_t size() const { return echo_ms.size(); }
    void store(Samples& samples, const std::string& figure) const;
};

// The program's echoes and the bare echoes typed beside them, filed under
// `<figure>` and `<figure>.bare`.
class EchoRecord {
  public:
    EchoRecord(const Settings& settings, std::string figure);

    bool full() const { return static_cast<int>(m_program.size()) >= m_wanted; }

    // Keeps the pair only when `undisturbed` holds after the echo: output
    // of the program's own (a fall step, the clock) in the same burst
    // would add its bytes and time to the echo's.
    void measure(Session& session, char key, const ScreenTest& echoed,
                 const std::function<bool()>& undisturbed);
    void store(Samples& samples) const;

  private:
    BareEcho m_bare;
    int m_wanted;
    std::string m_figure;
    EchoSamples m_program;
    EchoSamples m_reference;
    int m_dropped = 0;
};

}  // namespace bench
