// The rows of the table and their targets, one row per figure.
#include "bench/report.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/falling_race.h"
#include "game/state.h"

namespace bench {

namespace {

// Whether a figure meets its target; nothing when it has none or no samples.
using Judge = std::function<std::optional<bool>(const Summary&, const Samples&)>;

struct Row {
    std::string label;  // empty for a section heading
    std::string figure;
    std::string unit;
    int decimals = 2;
    std::string target;
    Judge judge;
};

Judge max_at_most(double limit) {
    return [limit](const Summary& s, const Samples&) { return s.max <= limit; };
}

Judge mean_at_most(double limit) {
    return [limit](const Summary& s, const Samples&) { return s.mean <= limit; };
}

Judge within(double low, double high) {
    return [=](const Summary& s, const Samples&) { return s.min >= low && s.max <= high; };
}

// Median and 95th percentile against the bare echo's of the same runs.
Judge near_bare_echo(const std::string& bare) {
    return [bare](const Summary& s, const Samples& samples) -> std::optional<bool> {
        const Summary reference = summarise(samples.of(bare));
        if (reference.count == 0) {
            return std::nullopt;
        }
        return s.median <= reference.median + 0.02 && s.p95 <= reference.p95 + 0.05;
    };
}

Row heading(std::string text) {
    return Row{"", "", text, 0, "", nullptr};
}

void add_start_up(std::vector<Row>& rows) {
    rows.push_back(heading("Start-up (spawn to ...)"));
    rows.push_back(
        {"bare program (/bin/echo): first byte", "startup.bare.first_byte", "ms", 2, "", nullptr});
    rows.push_back(
        {"empty program, ncursesw linked", "startup.ncurses.first_byte", "ms", 2, "", nullptr});
    rows.push_back({"empty program, ncursesw + SDL2 linked", "startup.ncurses_sdl.first_byte", "ms",
                    2, "", nullptr});
    for (const std::string program : {"quilldrift", "keyhaven"}) {
        const std::string figure = "startup." + program;
        rows.push_back(
            {program + ": first output byte", figure + ".first_byte", "ms", 2, "", nullptr});
        rows.push_back({program + ": first complete frame", figure + ".first_frame", "ms", 2,
                        "max <= 5 ms", max_at_most(5)});
    }
}

void add_echo(std::vector<Row>& rows) {
    struct Place {
        std::string name, figure;
    };
    for (const Place& place :
         {Place{"keystroke check", "echo.check"}, Place{"word race echo row", "echo.word_race"},
          Place{"keyhaven typing loop", "echo.keyhaven"}}) {
        const std::string bare = place.figure + ".bare";
        rows.push_back(heading("Key to echo: " + place.name));
        rows.push_back({"key to echo", place.figure + ".echo", "ms", 3,
                        "med <= bare+0.02, p95 <= bare+0.05", near_bare_echo(bare + ".echo")});
        rows.push_back({"  bare echo", bare + ".echo", "ms", 3, "", nullptr});
        rows.push_back({"key to echoed character (first chunk)", place.figure + ".character", "ms",
                        3, "", nullptr});
        rows.push_back({"  bare echo", bare + ".character", "ms", 3, "", nullptr});
        rows.push_back({"CPU per key", place.figure + ".cpu", "ms", 3, "mean <= 0.050 ms",
                        mean_at_most(0.05)});
        rows.push_back(
            {"  of it the main thread", place.figure + ".main_cpu", "ms", 3, "", nullptr});
        rows.push_back({"  bare echo", bare + ".cpu", "ms", 3, "", nullptr});
        rows.push_back(
            {"bytes per key", place.figure + ".bytes", "B", 0, "max <= 30 B", max_at_most(30)});
        rows.push_back({"  bare echo", bare + ".bytes", "B", 0, "", nullptr});
    }
}

void add_idle(std::vector<Row>& rows, const Settings& settings) {
    const double seconds = std::chrono::duration<double>(settings.idle_length).count();
    // One wakeup a second; a window may catch one more at its edge.
    const double wakeup_limit = 1 + 1 / seconds;
    struct Wait {
        std::string name, figure;
        bool race;
    };
    rows.push_back(
        heading("Idle cost (" + std::to_string(static_cast<int>(seconds)) + " s, nobody typing)"));
    for (const Wait& wait : {Wait{"quilldrift start prompt", "idle.start_prompt", false},
                             Wait{"quilldrift main menu", "idle.main_menu", false},
                             Wait{"quilldrift practice pause", "idle.practice_pause", false},
                             Wait{"keyhaven go-on prompt", "idle.go_on_prompt", false},
                             Wait{"keyhaven practice line", "idle.practice_line", false},
                             Wait{"letter race, untouched", "idle.letters_race", true},
                             Wait{"word race, untouched", "idle.words_race", true}}) {
        const bool race = wait.race;
        rows.push_back({wait.name + ": CPU", wait.figure + ".cpu", "%", 3,
                        race ? "max <= 1 %" : "max < 0.05 % (0.0)",
                        max_at_most(race ? 1.0 : 0.049)});
        rows.push_back({"  of it the main thread", wait.figure + ".main_cpu", "%", 3, "", nullptr});
        rows.push_back({wait.name + ": wakeups", wait.figure + ".wakeups", "/s", 1,
                        race ? "" : "max <= 1 /s", race ? nullptr : max_at_most(wakeup_limit)});
        rows.push_back(
            {"  of it the main thread", wait.figure + ".main_wakeups", "/s", 1, "", nullptr});
    }
}

double step_ms(float factor) {
    return factor * game::poll_window_factor *
           std::chrono::duration<double, std::milli>(game::key_poll_time).count();
}

void add_pace(std::vector<Row>& rows) {
    rows.push_back(heading("Pace: fall step / (window x key_poll_time)"));
    struct Condition {
        std::string name, suffix;
    };
    rows.push_back(
        {"bare 20 ms timer (reference), quiet", "pace.reference.quiet", "ratio", 4, "", nullptr});
    rows.push_back({"bare 20 ms timer (reference), cores busy", "pace.reference.loaded", "ratio", 4,
                    "", nullptr});
    for (const std::string race : {"letters", "words"}) {
        const std::string race_name = race == "letters" ? "letter race" : "word race";
        for (const Condition& condition : {Condition{"Advanced, no keys", "quiet"},
                                           Condition{"Advanced, key every 50 ms", "typing"},
                                           Condition{"Advanced, every core busy", "loaded"},
                                           Condition{"Beginning, no keys", "beginning"}}) {
            rows.push_back({race_name + ", " + condition.name,
                            "pace." + race + "." + condition.suffix, "ratio", 4, "0.99 .. 1.01",
                            within(0.99, 1.01)});
        }
    }
}

void add_race_length(std::vector<Row>& rows) {
    rows.push_back(heading("Race length: \"30 seconds remain\" to results page"));
    for (const std::string race : {"letters", "words"}) {
        const double step =
            step_ms(race == "letters" ? game::advanced_letter_factor : game::advanced_word_factor) /
            1000;
        char target[64];
        std::snprintf(target, sizeof target, "30 s +- %.2f s", 1 + step);
        rows.push_back({race == "letters" ? "letter race, Advanced" : "word race, Advanced",
                        "race." + race + ".length", "s", 3, target,
                        within(30 - 1 - step, 30 + 1 + step)});
    }
}

void add_memory(std::vector<Row>& rows) {
    rows.push_back(heading("Memory: peak resident set over a session (with sound)"));
    rows.push_back({"quilldrift", "memory.quilldrift", "MB", 2, "max <= 12 MB", max_at_most(12)});
    rows.push_back({"keyhaven", "memory.keyhaven", "MB", 2, "max <= 12 MB", max_at_most(12)});
}

std::vector<Row> table_rows(const Settings& settings) {
    std::vector<Row> rows;
    add_start_up(rows);
    add_echo(rows);
    add_idle(rows, settings);
    add_pace(rows);
    add_race_length(rows);
    add_memory(rows);
    return rows;
}

std::optional<bool> verdict(const Row& row, const Samples& samples) {
    const Summary summary = summarise(samples.of(row.figure));
    if (!row.judge || summary.count == 0) {
        return std::nullopt;
    }
    return row.judge(summary, samples);
}

std::string number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void print_row(std::ostream& out, const Row& row, const Samples& samples) {
    if (row.label.empty()) {
        out << "\n" << row.unit << "\n";
        return;
    }
    const Summary s = summarise(samples.of(row.figure));
    char line[256];
    const auto cell = [&](double value) { return s.count ? number(value, row.decimals) : "-"; };
    const std::optional<bool> met = verdict(row, samples);
    std::snprintf(line, sizeof line, "  %-40s %-5s %5zu %9s %9s %9s %9s %9s  %-34s %s",
                  row.label.c_str(), row.unit.c_str(), s.count, cell(s.min).c_str(),
                  cell(s.median).c_str(), cell(s.mean).c_str(), cell(s.p95).c_str(),
                  cell(s.max).c_str(), row.target.c_str(),
                  !met   ? ""
                  : *met ? "ok"
                         : "MISS");
    out << line << "\n";
}

}  // namespace

void print_report(std::ostream& out, const Samples& samples, const Settings& settings) {
    char header[256];
    std::snprintf(header, sizeof header, "  %-40s %-5s %5s %9s %9s %9s %9s %9s  %-34s %s", "figure",
                  "unit", "n", "min", "median", "mean", "p95", "max", "target", "");
    out << header << "\n";
    for (const Row& row : table_rows(settings)) {
        print_row(out, row, samples);
    }
    const std::vector<std::string> notes = samples.notes();
    if (!notes.empty()) {
        out << "\nNotes\n";
        for (const std::string& note : notes) {
            out << "  " << note << "\n";
        }
    }
}

int count_misses(const Samples& samples, const Settings& settings) {
    int misses = 0;
    for (const Row& row : table_rows(settings)) {
        if (const auto met = verdict(row, samples); met && !*met) {
            ++misses;
        }
    }
    return misses;
}

}  // namespace bench
