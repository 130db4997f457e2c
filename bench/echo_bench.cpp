// Key to echo in three places where the programs echo what is typed:
// quilldrift's keystroke check (exercise 1 of level 1, typed right, the
// page entered again with F2 after each line), the word race's echo row
// (the words typed right and confirmed with the space bar) and keyhaven's
// typing loop. Each measured key is typed into a bare echo just before, so
// both meet the same machine. Only keys that draw a character are
// measured; blanks are typed but not counted, since a blank typed over a
// blank changes no cell.
#include <functional>

#include "bench/benches.h"
#include "bench/echo_probe.h"
#include "bench/idle_cost.h"
#include "bench/routes.h"
#include "bench/settings.h"

namespace bench {

namespace {

constexpr auto page_limit = std::chrono::seconds(5);

ScreenTest cell_shows(int row, int column, char character) {
    return [=](const TerminalModel& screen) {
        return screen.cell(row, column) == static_cast<unsigned char>(character);
    };
}

ScreenTest cursor_at(int row, int column) {
    return [=](const TerminalModel& screen) {
        return screen.cursor_row() == row && screen.cursor_column() == column;
    };
}

bool always() {
    return true;
}

// One pass over exercise 1's line: every character but the last, whose
// echo is the next page.
void type_exercise_line(Session& session, EchoRecord& record) {
    constexpr int expected_text_row = 11;
    constexpr int typing_row = 12;
    std::string line = session.screen().row_text(expected_text_row);
    line.erase(line.find_last_not_of(' ') + 1);
    for (int p = 1; p < static_cast<int>(line.size()); ++p) {
        const char key = line[static_cast<std::size_t>(p - 1)];
        if (key == ' ') {
            probe_echo(session, " ", cursor_at(typing_row, p + 1));
        } else {
            record.measure(session, key, cell_shows(typing_row, p, key), always);
        }
    }
    session.type(line.substr(line.size() - 1));
    session.expect(shows("Now try another exercise"), page_limit, "exercise 2");
    session.type(keys::f2);
    session.expect(row_shows(expected_text_row, "aaa sss"), page_limit, "exercise 1 again");
    session.wait_quiet(std::chrono::milliseconds(20), page_limit);
}

void echo_keystroke_check(const Settings& settings, Samples& samples, const Command& command,
                          const std::string& figure, const std::string& memory_figure) {
    EchoRecord record(settings, figure);
    Session session(command);
    reach_start_prompt(session);
    reach_main_menu(session);
    choose_level_one(session, SkillLevel::beginning);
    session.wait_quiet(std::chrono::milliseconds(20), page_limit);
    while (!record.full()) {
        type_exercise_line(session, record);
    }
    record.store(samples);
    record_memory_and_stop(session, samples, memory_figure);
}

std::string falling_rows(const TerminalModel& screen) {
    std::string rows;
    for (int row = 1; row < word_slot_row; ++row) {
        rows += screen.row_text(row);
    }
    return rows;
}

// Types the next key of the word in the slot; false once the race is over.
bool type_word_key(Session& session, EchoRecord& record) {
    const auto key = next_word_key(session.screen());
    if (!key) {
        session.wait_quiet(std::chrono::milliseconds(5), std::chrono::milliseconds(50));
        return !on_results_page(session.screen());
    }
    if (*key == ' ') {
        session.type(" ");
        session.wait_for(cell_shows(word_echo_row, word_column, ' '), std::chrono::seconds(1));
        return true;
    }
    const int typed =
        static_cast<int>(word_at(session.screen(), word_echo_row, word_column).size());
    const std::string before = falling_rows(session.screen());
    record.measure(session, *key, cell_shows(word_echo_row, word_column + typed, *key),
                   [&] { return falling_rows(session.screen()) == before; });
    return true;
}

void echo_word_race(const Settings& settings, Samples& samples, const Command& command,
                    const std::string& figure, const std::string& memory_figure) {
    EchoRecord record(settings, figure);
    Session session(command);
    reach_start_prompt(session);
    reach_main_menu(session);
    choose_level_one(session, SkillLevel::advanced);
    start_race(session);
    leave_race(session);
    reach_word_introduction(session);
    start_race(session);
    while (!record.full() && type_word_key(session, record)) {
    }
    if (!on_results_page(session.screen())) {
        leave_race(session);
    }
    record.store(samples);
    record_memory_and_stop(session, samples, memory_figure);
}

}  // namespace

void bench_echo_keystroke_check(const Settings& settings, Samples& samples) {
    echo_keystroke_check(settings, samples, quilldrift_command(settings), "echo.check",
                         "memory.quilldrift");
}

void bench_echo_word_race(const Settings& settings, Samples& samples) {
    echo_word_race(settings, samples, quilldrift_command(settings), "echo.word_race",
                   "memory.quilldrift");
}

// The same keys typed into quilldrift as it was, in the same run.
void bench_old_echo(const Settings& settings, Samples& samples) {
    if (const auto old = old_quilldrift_command(settings)) {
        echo_keystroke_check(settings, samples, *old, "echo.check.old", "memory.old");
        echo_word_race(settings, samples, *old, "echo.word_race.old", "memory.old");
    }
}

namespace {

constexpr int practice_line_row = 14;
constexpr int typed_line_row = 16;
constexpr int clock_row = 22;
constexpr int clock_column = 37;

// The typing marker stands under the line's first character when the line
// is shown.
int first_column_of_line(const TerminalModel& screen) {
    for (int column = 1; column <= screen.columns(); ++column) {
        if (screen.cell(typed_line_row, column) == U'_') {
            return column;
        }
    }
    return 1;
}

std::string clock_shown(const TerminalModel& screen) {
    return cells_text(screen, clock_row, clock_column, clock_column + 7);
}

bool shows_new_line(const TerminalModel& screen) {
    std::string row = screen.row_text(typed_line_row);
    row.erase(0, row.find_first_not_of(' '));
    return row.rfind("_", 0) == 0 && row.find_first_not_of(' ', 1) == std::string::npos;
}

// Each key's echo is its character on the typed-line row with the typing
// marker moved on beside it. A key whose burst also redrew the clock is
// typed but not counted.
void type_practice_line(Session& session, EchoRecord& record) {
    const int first = first_column_of_line(session.screen());
    std::string line =
        cells_text(session.screen(), practice_line_row, first, session.screen().columns());
    line.erase(line.find_last_not_of(' ') + 1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int column = first + static_cast<int>(i);
        const char key = line[i];
        const ScreenTest echoed = [=](const TerminalModel& screen) {
            return screen.cell(typed_line_row, column) == static_cast<unsigned char>(key) &&
                   (column == screen.columns() || screen.cell(typed_line_row, column + 1) == U'_');
        };
        if (key == ' ') {
            probe_echo(session, " ", echoed);
            continue;
        }
        const std::string clock = clock_shown(session.screen());
        record.measure(session, key, echoed,
                       [&] { return clock_shown(session.screen()) == clock; });
    }
    session.type(keys::enter);
    session.expect(shows_new_line, page_limit, "next practice line");
}

}  // namespace

void bench_echo_keyhaven(const Settings& settings, Samples& samples) {
    EchoRecord record(settings, "echo.keyhaven");
    Session session(keyhaven_command(settings));
    session.expect(row_shows(13, "to go on"), page_limit, "go-on prompt");
    session.type(keys::enter);
    session.expect(row_shows(typed_line_row, "_"), page_limit, "practice line");
    while (!record.full()) {
        type_practice_line(session, record);
    }
    record.store(samples);
    // Practice typed without a wrong key: no beep, so no sound library.
    record_memory_and_stop(session, samples, "memory.keyhaven.practising");
}

}  // namespace bench
