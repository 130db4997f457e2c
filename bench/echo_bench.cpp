// Key to echo in three places where the programs echo what is typed:
// quilldrift's keystroke check (exercise 1 of level 1, typed right, the
// page entered again with F2 after each line), the word race's echo row
// (the words typed right and confirmed with the space bar) and keyhaven's
// typing loop. Each measured key is typed into a bare echo just before, so
// both meet the same machine. Only keys that draw a character are
// measured; blanks are typed but not counted, since a blank typed over a
// blank changes no cell.
// Each place is typed into two programs side by side, one recording its
// progress and one started with --no-history, a line (or a key of the
// word race) to each in turn: the keys are tallied for the record as they
// come, which must cost an echo nothing, and taking turns gives both the
// same machine. keyhaven is typed into a third beside them, started with
// --adapt.
#include <functional>
#include <memory>
#include <vector>

#include "bench/adapted_keyhaven.h"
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

// One program typed into and its echoes; several take turns.
struct EchoRun {
    EchoRun(const Settings& settings, const Command& command, const std::string& figure_name)
        : session(command), record(settings, figure_name), figure(figure_name) {}
    Session session;
    EchoRecord record;
    std::string figure;
    bool ended = false;  // the race of its word race is over
    // keyhaven: from Enter to the next practice line on the screen.
    std::vector<double> next_line_ms;
};

// What a place's script types into, and under which figure each is filed.
struct Variant {
    Command command;
    std::string figure;
};

using EchoRuns = std::vector<std::unique_ptr<EchoRun>>;

EchoRuns start_runs(const Settings& settings, const std::vector<Variant>& variants) {
    EchoRuns runs;
    for (const Variant& variant : variants) {
        runs.push_back(std::make_unique<EchoRun>(settings, variant.command, variant.figure));
    }
    return runs;
}

// Gives each run that still wants keys one step of `step` in turn, until
// none does; a step that returns false ends its run.
void take_turns(EchoRuns& runs, const std::function<bool(EchoRun&)>& step) {
    for (bool typed = true; typed;) {
        typed = false;
        for (const auto& run : runs) {
            if (!run->ended && !run->record.full()) {
                run->ended = !step(*run);
                typed = true;
            }
        }
    }
}

// The first run's memory is filed as `memory_figure`, each other's under the
// part of its figure name beyond the first's (".no_history", ".adapt").
void store_and_stop(EchoRuns& runs, Samples& samples, const std::string& memory_figure,
                    Peak peak = Peak::whole_session) {
    const std::size_t common = runs.empty() ? 0 : runs.front()->figure.size();
    for (const auto& run : runs) {
        const std::string variant =
            run->figure.size() > common ? run->figure.substr(common) : std::string();
        run->record.store(samples);
        for (const double ms : run->next_line_ms) {
            samples.add(run->figure + ".next_line", ms);
        }
        record_memory_and_stop(run->session, samples, memory_figure + variant, peak);
    }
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

void echo_keystroke_check(const Settings& settings, Samples& samples,
                          const std::vector<Variant>& variants, const std::string& memory_figure) {
    EchoRuns runs = start_runs(settings, variants);
    for (const auto& run : runs) {
        reach_start_prompt(run->session);
        reach_main_menu(run->session);
        choose_level_one(run->session, SkillLevel::beginning);
        run->session.wait_quiet(std::chrono::milliseconds(20), page_limit);
    }
    take_turns(runs, [](EchoRun& run) {
        type_exercise_line(run.session, run.record);
        return true;
    });
    store_and_stop(runs, samples, memory_figure);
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

void echo_word_race(const Settings& settings, Samples& samples,
                    const std::vector<Variant>& variants, const std::string& memory_figure) {
    EchoRuns runs = start_runs(settings, variants);
    for (const auto& run : runs) {
        reach_start_prompt(run->session);
        reach_main_menu(run->session);
        choose_level_one(run->session, SkillLevel::advanced);
        start_race(run->session);
        leave_race(run->session);
        reach_word_introduction(run->session);
    }
    for (const auto& run : runs) {
        start_race(run->session);
    }
    // While one race is typed into the other falls on: its screen is read
    // up to now before its key is chosen.
    take_turns(runs, [](EchoRun& run) {
        run.session.wait_quiet(std::chrono::microseconds(200), std::chrono::milliseconds(5));
        return type_word_key(run.session, run.record);
    });
    for (const auto& run : runs) {
        if (!on_results_page(run->session.screen())) {
            leave_race(run->session);
        }
    }
    store_and_stop(runs, samples, memory_figure);
}

// The place typed into quilldrift recording its progress and into one
// started with --no-history.
std::vector<Variant> recorded_and_not(const Settings& settings, const std::string& figure) {
    return {{quilldrift_command(settings), figure},
            {quilldrift_command(settings, Recording::off), figure + ".no_history"}};
}

}  // namespace

void bench_echo_keystroke_check(const Settings& settings, Samples& samples) {
    echo_keystroke_check(settings, samples, recorded_and_not(settings, "echo.check"),
                         "memory.quilldrift");
}

void bench_echo_word_race(const Settings& settings, Samples& samples) {
    echo_word_race(settings, samples, recorded_and_not(settings, "echo.word_race"),
                   "memory.quilldrift");
}

// The same keys typed into quilldrift as it was, in the same run.
void bench_old_echo(const Settings& settings, Samples& samples) {
    if (const auto old = old_quilldrift_command(settings)) {
        echo_keystroke_check(settings, samples, {{*old, "echo.check.old"}}, "memory.old");
        echo_word_race(settings, samples, {{*old, "echo.word_race.old"}}, "memory.old");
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
// typed but not counted. The line's Enter is timed to the next line.
void type_practice_line(EchoRun& run) {
    Session& session = run.session;
    EchoRecord& record = run.record;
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
    const TimePoint entered = session.type(keys::enter);
    const TimePoint shown = session.expect(shows_new_line, page_limit, "next practice line");
    run.next_line_ms.push_back(milliseconds_between(entered, shown));
}

}  // namespace

// keyhaven recording, with --no-history, and with --adapt over a record
// in which `e` is weak, whose lines are chosen for it: the choice of the
// next line must cost an echo nothing, and the line be ready at once.
void bench_echo_keyhaven(const Settings& settings, Samples& samples) {
    EchoRuns runs = start_runs(
        settings, {{keyhaven_command(settings), "echo.keyhaven"},
                   {keyhaven_command(settings, Recording::off), "echo.keyhaven.no_history"},
                   {adapted_keyhaven_command(settings), "echo.keyhaven.adapt"}});
    for (const auto& run : runs) {
        run->session.expect(row_shows(13, "to go on"), page_limit, "go-on prompt");
        run->session.type(keys::enter);
        run->session.expect(row_shows(typed_line_row, "_"), page_limit, "practice line");
    }
    take_turns(runs, [](EchoRun& run) {
        type_practice_line(run);
        return true;
    });
    // Practice typed without a wrong key: no beep, so no sound library. The
    // peak is read before the stop, which writes the session's record.
    store_and_stop(runs, samples, "memory.keyhaven.practising", Peak::before_the_stop);
}

}  // namespace bench
