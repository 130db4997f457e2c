// keyhaven's memory with a practice file of 1 GB: its peak resident set,
// beside the one with the delivered file, over the same keys: the go-on
// prompt, two lines (the second comes only after the whole file has been
// read and opened again), the closing screen and the end. The file is read
// a line at a time, so the two must lie within 1 MB of each other. The
// script files its own result as a note of the report.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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
}

}  // namespace bench
