// The peers: gtypist and typespeed, the terminal typing tutors Debian
// ships, measured the way the programs are and only from outside (their
// screens, /proc and wait4()); their start-ups are timed in the start-up
// rounds, beside the programs'. gtypist runs a drill of the benchmark's own:
// a line on rows 4, 6, ... is typed on the row beneath it. typespeed runs
// its game, whose typed word shows on row 24 from column 3, while words
// move over rows 1 to 22.
#include <unistd.h>

#include <fstream>

#include "bench/benches.h"
#include "bench/echo_probe.h"
#include "bench/idle_cost.h"
#include "bench/peers.h"
#include "bench/routes.h"

namespace bench {

DrillFile::DrillFile()
    : m_path(std::filesystem::temp_directory_path() /
             ("pty-bench-drill-" + std::to_string(::getpid()) + ".typ")) {
    std::ofstream file(m_path);
    file << "*:START\nD:" << drill_line << "\n";
    for (int line = 2; line <= drill_lines; ++line) {
        file << " :" << drill_line << "\n";
    }
    file << "X:\n";
}

DrillFile::~DrillFile() {
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

bool gtypist_first_frame(const TerminalModel& screen) {
    return screen.row_contains(4, drill_line.substr(0, 20)) && screen.row_contains(25, "Drill");
}

bool typespeed_first_frame(const TerminalModel& screen) {
    return screen.contains("Typespeed comes with ABSOLUTELY NO WARRANTY");
}

namespace {

using std::chrono::seconds;

constexpr auto page_limit = seconds(10);

bool typespeed_menu(const TerminalModel& screen) {
    return screen.contains("Choose:") && screen.contains("7. Quit");
}

ScreenTest cell_shows(int row, int column, char character) {
    return [=](const TerminalModel& screen) {
        return screen.cell(row, column) == static_cast<unsigned char>(character);
    };
}

// Types the drill line by line; gtypist goes to the next line by itself
// after the last character of one. Blanks are typed but not measured.
void type_drill(Session& session, EchoRecord& record) {
    for (int line = 0; line < drill_lines && !record.full(); ++line) {
        const int typing_row = 5 + 2 * line;
        for (std::size_t i = 0; i < drill_line.size(); ++i) {
            const char key = drill_line[i];
            const int column = static_cast<int>(i) + 1;
            if (key == ' ') {
                type_unmeasured(session, " ");
            } else {
                record.measure(session, key, cell_shows(typing_row, column, key),
                               [] { return true; });
            }
        }
    }
}

void bench_gtypist(const Settings& settings, Samples& samples) {
    const DrillFile drill;
    const auto command = gtypist_command(settings, drill.path());
    if (!command) {
        return;
    }
    {
        Session session(*command);
        session.expect(gtypist_first_frame, page_limit, "gtypist's drill");
        record_idle(session, settings.idle_length, samples, "idle.gtypist", Opening::at_once);
        session.process().stop();
    }
    // Six lines hold more keys than a run measures; a drill that ends
    // before is started again.
    EchoRecord record(settings, "echo.gtypist");
    while (!record.full()) {
        Session session(*command);
        session.expect(gtypist_first_frame, page_limit, "gtypist's drill");
        type_drill(session, record);
        record_memory_and_stop(session, samples, "memory.gtypist");
    }
    record.store(samples);
}

std::string word_area(const TerminalModel& screen) {
    std::string rows;
    for (int row = 1; row <= 22; ++row) {
        rows += screen.row_text(row);
    }
    return rows;
}

// Keys typed into typespeed's word field; a key whose burst also moved
// the words is typed but not counted. Enter empties the field now and then.
void type_into_game(Session& session, EchoRecord& record) {
    constexpr int field_row = 24;
    constexpr int field_column = 3;
    constexpr std::string_view letters = "qzxqzxqzxqzx";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string before = word_area(session.screen());
        record.measure(session, letters[i],
                       cell_shows(field_row, field_column + static_cast<int>(i), letters[i]),
                       [&] { return word_area(session.screen()) == before; });
    }
    type_unmeasured(session, keys::enter);
}

void bench_typespeed(const Settings& settings, Samples& samples) {
    const auto command = typespeed_command(settings);
    if (!command) {
        return;
    }
    Session session(*command);
    session.expect(typespeed_menu, page_limit, "typespeed's menu");
    type_unmeasured(session, "1");
    session.expect(shows("Choose a word list"), page_limit, "typespeed's word lists");
    type_unmeasured(session, keys::enter);
    session.expect(row_shows(24, ">"), page_limit, "typespeed's game");
    record_idle(session, settings.idle_length, samples, "idle.typespeed", Opening::at_once);
    EchoRecord record(settings, "echo.typespeed");
    while (!record.full() && !session.process().hung_up()) {
        type_into_game(session, record);
    }
    record.store(samples);
    record_memory_and_stop(session, samples, "memory.typespeed");
}

}  // namespace

void bench_peers(const Settings& settings, Samples& samples) {
    bench_gtypist(settings, samples);
    bench_typespeed(settings, samples);
}

}  // namespace bench
