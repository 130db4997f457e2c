// keyhaven's memory with a practice file of 1 GB: its peak resident set,
// beside the one with the delivered file, over the same keys: the go-on
// prompt, two lines (the second comes only after the whole file has been
// read and opened again), the closing screen and the end. The file is read
// a line at a time, so the two must lie within 1 MB of each other. The
// same again with --adapt, on a file of 1 GB that begins with 64 MiB of
// lines of text. The script files its own results as notes of the report.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/adapted_keyhaven.h"
#include "bench/benches.h"
#include "bench/idle_cost.h"
#include "bench/routes.h"
#include "bench/session.h"
#include "bench/settings.h"

namespace bench {

namespace {

using std::chrono::seconds;

constexpr std::uintmax_t large_file_size = std::uintmax_t{1} << 30;
constexpr double allowed_growth_mb = 1.0;

// A folder of its own with one line of text and then bytes 0 to 1 GB (a
// sparse file: no room on the disk, and every byte must still be read).
class LargePracticeFile {
  public:
    LargePracticeFile() {
        std::string name =
            (std::filesystem::temp_directory_path() / "keyhaven-bench-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw ScriptError("cannot make a folder for the 1 GB practice file");
        }
        m_folder = name;
        const std::filesystem::path file = m_folder / "keyhaven.fil";
        std::ofstream(file, std::ios::binary) << "asdf jkl;\r\n";
        std::filesystem::resize_file(file, large_file_size);
    }
    ~LargePracticeFile() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    LargePracticeFile(const LargePracticeFile&) = delete;
    LargePracticeFile& operator=(const LargePracticeFile&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }

  private:
    std::filesystem::path m_folder;
};

// The peak resident set in MB of one session over the keys above.
double peak_of_session(const Command& command, Samples& samples, const std::string& figure) {
    Session session(command);
    session.expect(row_shows(13, "to go on"), seconds(10), "go-on prompt");
    session.type(keys::enter);
    session.expect(row_shows(16, "_"), seconds(60), "first practice line");
    session.type("asdf");
    session.expect(row_shows(16, "asdf_"), seconds(10), "typed keys");
    session.type(keys::enter);
    const ScreenTest next_line = [](const TerminalModel& screen) {
        return screen.row_contains(16, "_") && !screen.row_contains(16, "asdf");
    };
    session.expect(next_line, seconds(120), "second practice line");
    session.type("\x1b");
    session.expect(shows("Thank you for using KEYHAVEN."), seconds(10), "closing screen");
    record_memory_and_stop(session, samples, figure);
    const std::vector<double> peaks = samples.of(figure);
    if (peaks.empty()) {
        throw ScriptError("no peak resident set for " + figure);
    }
    return peaks.back();
}

// A folder of its own with a practice file of 1 GB whose first 64 MiB are
// lines of text, each of its own, and the rest bytes 0 (sparse): more
// lines than any run of --adapt reads, each a new one for its pool.
class LargeTextFile {
  public:
    LargeTextFile() : m_folder(made_folder()) {
        const std::filesystem::path file = m_folder / "keyhaven.fil";
        {
            std::ofstream out(file, std::ios::binary);
            const std::string words = " the quick brown fox jumps over the lazy dog, said ";
            for (std::uintmax_t line = 0; static_cast<std::uintmax_t>(out.tellp()) < text_size;
                 ++line) {
                out << "line " << line << words << (line * 7919 % 100000) << " times\r\n";
            }
        }
        std::filesystem::resize_file(file, large_file_size);
    }
    ~LargeTextFile() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    LargeTextFile(const LargeTextFile&) = delete;
    LargeTextFile& operator=(const LargeTextFile&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }

  private:
    static constexpr std::uintmax_t text_size = std::uintmax_t{64} << 20;

    static std::filesystem::path made_folder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "keyhaven-bench-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw ScriptError("cannot make a folder for the 1 GB practice file");
        }
        return name;
    }

    std::filesystem::path m_folder;
};

struct AdaptedSession {
    double peak_mb = 0;
    double first_line_ms = 0;
    double slowest_line_ms = 0;
};

// keyhaven --adapt: the go-on prompt, 30 lines each left at once with
// Enter, the closing screen and the end. Each Enter is timed to the next
// line, the go-on prompt's to the first: that one opens the file, which
// reads it whole to tell its encoding, with --adapt or without.
AdaptedSession adapted_session(const Command& command, Samples& samples,
                               const std::string& figure) {
    Session session(command);
    session.expect(row_shows(13, "to go on"), seconds(10), "go-on prompt");
    AdaptedSession result;
    const TimePoint started = session.type(keys::enter);
    const TimePoint first = session.expect(row_shows(16, "_"), seconds(60), "first practice line");
    result.first_line_ms = milliseconds_between(started, first);
    for (int line = 0; line < 30; ++line) {
        const std::string shown = session.screen().row_text(14);
        const TimePoint entered = session.type(keys::enter);
        const TimePoint next = session.expect(
            [&](const TerminalModel& screen) { return screen.row_text(14) != shown; }, seconds(10),
            "next practice line");
        result.slowest_line_ms =
            std::max(result.slowest_line_ms, milliseconds_between(entered, next));
    }
    session.type("\x1b");
    session.expect(shows("Thank you for using KEYHAVEN."), seconds(10), "closing screen");
    record_memory_and_stop(session, samples, figure);
    const std::vector<double> peaks = samples.of(figure);
    if (peaks.empty()) {
        throw ScriptError("no peak resident set for " + figure);
    }
    result.peak_mb = peaks.back();
    return result;
}

// The same with --adapt, whose lines come from a bounded pool of the file
// and from words: its memory stays as flat, and each line is ready within
// 50 ms.
void note_adapted_large_file(const Settings& settings, Samples& samples) {
    const AdaptedSession delivered = adapted_session(adapted_keyhaven_command(settings), samples,
                                                     "memory.keyhaven.adapt.delivered_file");
    const LargeTextFile large;
    Command command = adapted_keyhaven_command(settings);
    command.directory = large.folder();
    const AdaptedSession with_large =
        adapted_session(command, samples, "memory.keyhaven.adapt.large_file");
    const double slowest = std::max(delivered.slowest_line_ms, with_large.slowest_line_ms);
    const double growth = with_large.peak_mb - delivered.peak_mb;
    char text[400];
    std::snprintf(text, sizeof text,
                  "keyhaven --adapt, peak resident set: %.2f MB with the delivered practice "
                  "file, %.2f MB with 1 GB of text lines (%+.2f MB; target within %.0f MB); "
                  "slowest next line %.1f ms (target 50 ms); first line %.1f ms and %.1f ms: %s",
                  delivered.peak_mb, with_large.peak_mb, growth, allowed_growth_mb, slowest,
                  delivered.first_line_ms, with_large.first_line_ms,
                  growth <= allowed_growth_mb && slowest <= 50 ? "met" : "MISSED");
    samples.note(text);
}

}  // namespace

void bench_keyhaven_large_file(const Settings& settings, Samples& samples) {
    const double delivered =
        peak_of_session(keyhaven_command(settings), samples, "memory.keyhaven.delivered_file");
    const LargePracticeFile large;
    Command command = keyhaven_command(settings);
    command.directory = large.folder();
    const double with_large = peak_of_session(command, samples, "memory.keyhaven.large_file");
    char text[200];
    std::snprintf(text, sizeof text,
                  "keyhaven, peak resident set: %.2f MB with the delivered practice file, %.2f MB "
                  "with a 1 GB one (%+.2f MB; target within %.0f MB): %s",
                  delivered, with_large, with_large - delivered, allowed_growth_mb,
                  with_large - delivered <= allowed_growth_mb ? "met" : "MISSED");
    samples.note(text);
    note_adapted_large_file(settings, samples);
}

}  // namespace bench
