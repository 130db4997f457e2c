// The rows of the table and their targets, one row per figure.
#include "bench/report.h"

#include <algorithm>
#include <array>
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

// The rows are filled by position, so the order of the fields matters. The last two have defaults,
// and a row without peers that names a floor figure must pass an empty string in between.
struct Row {
    // print_row() tells a heading from a figure by this field alone.
    std::string label;  // empty for a section heading
    // The name under which the samples were filed. Names are matched as plain text, so a name that
    // nobody filed shows dashes and gets no verdict.
    std::string figure;
    std::string unit;
    int decimals = 2;
    // Only printed; the verdict comes from `judge`, so a changed limit has to be changed in both.
    std::string target;
    // A null judge leaves the row without a verdict, and it can then never count as a miss.
    Judge judge;
    // The peers' figure of the same kind, "%" standing for the peer's name;
    // empty when the row has none.
    std::string peer_figure = {};
    // The C++ floor probe's figure of the same kind, for the ratio of the
    // medians; a figure filed round by round has its own ratios instead
    // (`<figure>.floor_ratio`).
    std::string floor_figure = {};
};

// The floor probe that the ratios are taken to.
const std::string memory_floor = "memory.floor_cpp";

// The peers measured beside the programs, in the order of their columns.
const std::array<std::string, 2> peers = {"gtypist", "typespeed"};

// "startup.%.first_byte" with "gtypist" gives "startup.gtypist.first_byte". The pattern must hold
// a '%': without one, find() gives npos and replace() throws, which is why peer_cells() turns away
// rows with an empty pattern first.
std::string peer_figure_of(const std::string& pattern, const std::string& peer) {
    std::string figure = pattern;
    figure.replace(figure.find('%'), 1, peer);
    return figure;
}

// The median of every peer that has samples of the figure.
std::vector<double> peer_medians(const std::string& pattern, const Samples& samples) {
    // Peers without samples are skipped, so the result can be shorter than `peers` or empty, and
    // its places no longer tell which peer a median belongs to.
    std::vector<double> medians;
    for (const std::string& peer : peers) {
        const Summary summary = summarise(samples.of(peer_figure_of(pattern, peer)));
        if (summary.count > 0) {
            medians.push_back(summary.median);
        }
    }
    return medians;
}

// Judges the largest sample, so a single slow one misses the target however good the median is.
// The limit itself still passes.
Judge max_at_most(double limit) {
    return [limit](const Summary& s, const Samples&) { return s.max <= limit; };
}

// Both ends count as inside, and one sample beyond either of them is a miss.
Judge within(double low, double high) {
    return [=](const Summary& s, const Samples&) { return s.min >= low && s.max <= high; };
}

// Which value stands for one run. The step across the runs in over_runs() takes the median in both
// cases.
enum class Measure { median, mean };

double measure_of(const std::vector<double>& values, Measure measure) {
    const Summary summary = summarise(values);
    return measure == Measure::median ? summary.median : summary.mean;
}

// The echo figures move from run to run by more than their targets allow,
// so they are judged on the median of the runs' own medians (or means),
// and only over three runs or more.
constexpr std::size_t runs_to_judge = 3;

// Reduces each run to one value and takes the median of those. Runs with medians of 1.2, 1.3 and
// 1.9 ms give 1.3, so one disturbed run does not decide. Runs without samples are not counted
// towards the three needed, and with fewer there is no value, which leaves the judges without a
// verdict.
std::optional<double> over_runs(const Samples& samples, const std::string& figure,
                                Measure measure) {
    std::vector<double> figures;
    for (const std::vector<double>& run : samples.by_run(figure)) {
        if (!run.empty()) {
            figures.push_back(measure_of(run, measure));
        }
    }
    if (figures.size() < runs_to_judge) {
        return std::nullopt;
    }
    return summarise(figures).median;
}

// The runs' mean at most `limit`.
Judge runs_mean_at_most(const std::string& figure, double limit) {
    // The row's summary is ignored: the judge looks its figure up by name, because it needs the
    // samples run by run.
    return [=](const Summary&, const Samples& samples) -> std::optional<bool> {
        const std::optional<double> mean = over_runs(samples, figure, Measure::mean);
        if (!mean) {
            return std::nullopt;
        }
        return *mean <= limit;
    };
}

// The median against the bare echo's of the same runs.
Judge median_near_bare_echo(const std::string& figure, const std::string& bare, double margin) {
    return [=](const Summary&, const Samples& samples) -> std::optional<bool> {
        const std::optional<double> ours = over_runs(samples, figure, Measure::median);
        const std::optional<double> reference = over_runs(samples, bare, Measure::median);
        // Both sides need enough runs; with either one short the row stays unjudged rather than
        // missed.
        if (!ours || !reference) {
            return std::nullopt;
        }
        // The margin is added in the figure's own unit: a bare echo of 0.20 ms with a margin of
        // 0.05 lets ours reach 0.25 ms.
        return *ours <= *reference + margin;
    };
}

// No worse than the old build in the same runs: the median or the mean
// within 5 % of the old build's.
Judge no_worse_than(const std::string& figure, const std::string& old, Measure measure) {
    return [=](const Summary&, const Samples& samples) -> std::optional<bool> {
        const std::optional<double> ours = over_runs(samples, figure, measure);
        const std::optional<double> reference = over_runs(samples, old, measure);
        if (!ours || !reference) {
            return std::nullopt;
        }
        // An old build at 2.00 passes ours up to 2.10.
        return *ours <= *reference * 1.05;
    };
}

// What `figure` takes beyond the bare echo typed beside it no more than
// what `other` takes beyond its own (so that a machine busier in one part of
// the run than in another counts for neither), within 5 % and the
// measuring's noise of 0.02 ms.
Judge over_bare_no_worse(const std::string& figure, const std::string& other,
                         const std::string& kind, Measure measure) {
    // An absolute allowance beside the 5 %: when the other side's extra is near zero, 5 % of it is
    // next to nothing and jitter alone would decide.
    constexpr double noise_ms = 0.02;
    return [=](const Summary&, const Samples& samples) -> std::optional<bool> {
        const auto of = [&](const std::string& name) { return over_runs(samples, name, measure); };
        // Four series are needed, named `<figure>.<kind>` and `<figure>.bare.<kind>`, as in
        // "echo.check.no_history.bare.echo". The benches have to file them under just these names.
        const auto ours = of(figure + "." + kind);
        const auto ours_bare = of(figure + ".bare." + kind);
        const auto theirs = of(other + "." + kind);
        const auto theirs_bare = of(other + ".bare." + kind);
        if (!ours || !ours_bare || !theirs || !theirs_bare) {
            return std::nullopt;
        }
        // With ours at 0.50 over a bare 0.30 the extra is 0.20. The other at 0.48 over 0.30 has
        // 0.18, which allows 0.18 x 1.05 + 0.02 = 0.209, so ours passes.
        return *ours - *ours_bare <= (*theirs - *theirs_bare) * 1.05 + noise_ms;
    };
}

// The median of the round-by-round ratios to the C++ floor at most `limit`.
Judge floor_ratio_at_most(const std::string& figure, double limit) {
    return [=](const Summary&, const Samples& samples) -> std::optional<bool> {
        // The ratios are samples in their own right, filed under the figure's name with
        // ".floor_ratio" added. Without them there is no verdict, even when both plain figures
        // have samples.
        const Summary ratios = summarise(samples.of(figure + ".floor_ratio"));
        if (ratios.count == 0) {
            return std::nullopt;
        }
        return ratios.median <= limit;
    };
}

// At most the C++ floor's median and `megabytes`.
Judge floor_plus(double megabytes) {
    // Sets our largest sample against the floor's median: a floor of 3.5 MB and an allowance of 1
    // let no sample exceed 4.5 MB. The samples must be in megabytes as well.
    return [=](const Summary& s, const Samples& samples) -> std::optional<bool> {
        const Summary floor = summarise(samples.of(memory_floor));
        if (floor.count == 0) {
            return std::nullopt;
        }
        return s.max <= floor.median + megabytes;
    };
}

// The text travels in the unit field, where print_row() looks for it once it finds the label
// empty. The null judge keeps headings out of the count of misses.
Row heading(std::string text) {
    return Row{"", "", text, 0, "", nullptr};
}

// Every row but the bare program's shows its ratio to the C++ floor's
// figure and to the best peer's, as the median of the rounds' ratios.
void add_start_up(std::vector<Row>& rows) {
    rows.push_back(heading("Start-up (spawn to ...), ratios: medians of the rounds'"));
    rows.push_back(
        {"bare program (/bin/echo): first byte", "startup.bare.first_byte", "ms", 2, "", nullptr});
    // `ours` marks the programs that have a target; the floor probes are shown for comparison and
    // go unjudged.
    struct Started {
        std::string label, name;
        bool ours;
    };
    for (const Started& started :
         {Started{"C floor probe", "floor_c", false},
          Started{"C++ floor probe", "floor_cpp", false}, Started{"quilldrift", "quilldrift", true},
          Started{"keyhaven", "keyhaven", true}}) {
        const std::string figure = "startup." + started.name;
        rows.push_back({started.label + ": first output byte", figure + ".first_byte", "ms", 2, "",
                        nullptr, "startup.%.first_byte"});
        // No floor figure is named, so the floor column fills only from ratios filed as
        // "<figure>.floor_ratio", the same samples that the judge reads.
        rows.push_back({started.label + ": first complete frame", figure + ".first_frame", "ms", 2,
                        started.ours ? "med <= 1.05 x C++ floor's" : "",
                        started.ours ? floor_ratio_at_most(figure + ".first_frame", 1.05) : nullptr,
                        "startup.%.first_frame"});
    }
}

// quilldrift's two places must do no worse than the old build in the same
// run; keyhaven's echo must come within 0.05 ms of the bare echo and cost
// at most 0.1 ms of CPU. Recording the progress must cost none of them
// anything: each is measured again with --no-history.
void add_echo(std::vector<Row>& rows) {
    // `against_old` chooses the yardstick: true compares with the old build and adds its rows,
    // false uses the bare echo for the time and a fixed limit for the CPU.
    struct Place {
        std::string name, figure;
        bool against_old;
    };
    for (const Place& place : {Place{"keystroke check", "echo.check", true},
                               Place{"word race echo row", "echo.word_race", true},
                               Place{"keyhaven typing loop", "echo.keyhaven", false}}) {
        // Every variant's name is the place's name with a suffix, so "echo.check" leads to
        // "echo.check.bare.echo", "echo.check.old.echo" and "echo.check.no_history.echo".
        const std::string bare = place.figure + ".bare";
        const std::string old = place.figure + ".old";
        const std::string unrecorded = place.figure + ".no_history";
        rows.push_back(heading("Key to echo: " + place.name));
        rows.push_back({"key to echo", place.figure + ".echo", "ms", 3,
                        place.against_old ? "med <= old's + 5 %" : "med <= bare + 0.05 ms",
                        place.against_old
                            ? no_worse_than(place.figure + ".echo", old + ".echo", Measure::median)
                            : median_near_bare_echo(place.figure + ".echo", bare + ".echo", 0.05),
                        "echo.%.echo"});
        rows.push_back({"  bare echo", bare + ".echo", "ms", 3, "", nullptr});
        if (place.against_old) {
            rows.push_back({"  old build", old + ".echo", "ms", 3, "", nullptr});
        }
        // The row shows the times without recording, but its verdict is on the recorded echo, with
        // the unrecorded one as yardstick. Both are taken over their own bare echoes, so the bare
        // rows are part of the judgement and not just for show.
        rows.push_back({"  recording off", unrecorded + ".echo", "ms", 3,
                        "med over bare: recorded <= this +5%",
                        over_bare_no_worse(place.figure, unrecorded, "echo", Measure::median)});
        rows.push_back({"    its bare echo", unrecorded + ".bare.echo", "ms", 3, "", nullptr});
        rows.push_back({"key to echoed character (first chunk)", place.figure + ".character", "ms",
                        3, "", nullptr});
        rows.push_back({"  bare echo", bare + ".character", "ms", 3, "", nullptr});
        // CPU goes by each run's mean where the echo goes by its median, so a few costly keys
        // weigh in here and cannot hide behind many cheap ones.
        rows.push_back({"CPU per key", place.figure + ".cpu", "ms", 3,
                        place.against_old ? "mean <= old's + 5 %" : "mean <= 0.10 ms",
                        place.against_old
                            ? no_worse_than(place.figure + ".cpu", old + ".cpu", Measure::mean)
                            : runs_mean_at_most(place.figure + ".cpu", 0.10),
                        "echo.%.cpu"});
        rows.push_back(
            {"  of it the main thread", place.figure + ".main_cpu", "ms", 3, "", nullptr});
        rows.push_back({"  bare echo", bare + ".cpu", "ms", 3, "", nullptr});
        if (place.against_old) {
            rows.push_back({"  old build", old + ".cpu", "ms", 3, "", nullptr});
        }
        rows.push_back({"  recording off", unrecorded + ".cpu", "ms", 3,
                        "mean over bare: recorded <= this +5%",
                        over_bare_no_worse(place.figure, unrecorded, "cpu", Measure::mean)});
        rows.push_back({"    its bare echo", unrecorded + ".bare.cpu", "ms", 3, "", nullptr});
        // The limit holds for the largest sample, not for the typical key.
        rows.push_back({"bytes per key", place.figure + ".bytes", "B", 0, "max <= 30 B",
                        max_at_most(30), "echo.%.bytes"});
        rows.push_back({"  bare echo", bare + ".bytes", "B", 0, "", nullptr});
    }
}

// keyhaven with --adapt, typed beside the two above: the choice of its
// lines costs an echo nothing, and the next line is ready within 50 ms.
void add_adapted_echo(std::vector<Row>& rows) {
    // The yardstick is the plain typing loop that add_echo() also reports. Its samples and those
    // of its bare echo must be there, or the two judged comparisons below give no verdict.
    const std::string plain = "echo.keyhaven";
    const std::string adapted = "echo.keyhaven.adapt";
    rows.push_back(heading("Key to echo: keyhaven typing loop with --adapt (e weak)"));
    rows.push_back({"key to echo", adapted + ".echo", "ms", 3, "med over bare <= without's +5%",
                    over_bare_no_worse(adapted, plain, "echo", Measure::median)});
    rows.push_back({"  bare echo", adapted + ".bare.echo", "ms", 3, "", nullptr});
    rows.push_back({"CPU per key", adapted + ".cpu", "ms", 3, "mean over bare <= without's +5%",
                    over_bare_no_worse(adapted, plain, "cpu", Measure::mean)});
    rows.push_back({"  bare echo", adapted + ".bare.cpu", "ms", 3, "", nullptr});
    rows.push_back({"bytes per key", adapted + ".bytes", "B", 0, "", nullptr});
    // Unlike the echo figures this needs no three runs: its largest sample decides, even when
    // there is only one run.
    rows.push_back({"Enter to the next line", adapted + ".next_line", "ms", 2, "max <= 50 ms",
                    max_at_most(50)});
    rows.push_back({"  without --adapt", plain + ".next_line", "ms", 2, "", nullptr});
}

void add_idle(std::vector<Row>& rows, const Settings& settings) {
    const double seconds = std::chrono::duration<double>(settings.idle_length).count();
    // One wakeup a second; a window may catch one more at its edge.
    const double wakeup_limit = 1 + 1 / seconds;
    // `race` loosens the CPU limit and drops the one on wakeups, since a race has to wake to move
    // its falling copy even when nobody types.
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
        // max_at_most() lets its limit pass, so the target of less than 0.05 % is given to it as
        // 0.049.
        rows.push_back({wait.name + ": CPU", wait.figure + ".cpu", "%", 3,
                        race ? "max <= 1 %" : "max < 0.05 % (0.0)", max_at_most(race ? 1.0 : 0.049),
                        "idle.%.cpu"});
        rows.push_back({"  of it the main thread", wait.figure + ".main_cpu", "%", 3, "", nullptr});
        // With a window of 10 s the limit is 1 + 1/10 = 1.1 wakeups a second, a little above the 1
        // that the target column names.
        rows.push_back({wait.name + ": wakeups", wait.figure + ".wakeups", "/s", 1,
                        race ? "" : "max <= 1 /s", race ? nullptr : max_at_most(wakeup_limit),
                        "idle.%.wakeups"});
        rows.push_back(
            {"  of it the main thread", wait.figure + ".main_wakeups", "/s", 1, "", nullptr});
    }
}

// The intended length of one fall step in milliseconds, from the same game constants that the race
// watch uses, but without the warm-up of a race's first steps.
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
    // The loop variable is a std::string and not a char pointer, so the == below compares the
    // text.
    for (const std::string race : {"letters", "words"}) {
        const std::string race_name = race == "letters" ? "letter race" : "word race";
        for (const Condition& condition :
             {Condition{"Advanced, no keys", "quiet"},
              Condition{"Advanced, no keys, recording off", "quiet.no_history"},
              Condition{"Advanced, key every 50 ms", "typing"},
              Condition{"Advanced, key every 50 ms, recording off", "typing.no_history"},
              Condition{"Advanced, every core busy", "loaded"},
              Condition{"Beginning, no keys", "beginning"}}) {
            // Names come out as "pace.letters.quiet.no_history". The samples are ratios of
            // measured to intended length, so 1 is perfect pace, and a single step more than 1 %
            // off misses the target.
            rows.push_back({race_name + ", " + condition.name,
                            "pace." + race + "." + condition.suffix, "ratio", 4, "0.99 .. 1.01",
                            within(0.99, 1.01)});
        }
    }
}

void add_race_length(std::vector<Row>& rows) {
    rows.push_back(heading("Race length: \"30 seconds remain\" to results page"));
    for (const std::string race : {"letters", "words"}) {
        // In seconds, as the race lengths are. Each race has its own factor, so the two rows can
        // have different tolerances.
        const double step =
            step_ms(race == "letters" ? game::advanced_letter_factor : game::advanced_word_factor) /
            1000;
        char target[64];
        // The tolerance is one second of the clock plus one fall step. A step of 0.25 s would
        // print "30 s +- 1.25 s" and accept 28.75 to 31.25 s. The judge below works from the
        // unrounded step.
        std::snprintf(target, sizeof target, "30 s +- %.2f s", 1 + step);
        rows.push_back({race == "letters" ? "letter race, Advanced" : "word race, Advanced",
                        "race." + race + ".length", "s", 3, target,
                        within(30 - 1 - step, 30 + 1 + step)});
    }
}

// Beside the C++ floor's peak: the floor probes paint the title's first
// frame and wait, so they hold what any program of their language holds.
void add_memory(std::vector<Row>& rows) {
    rows.push_back(heading("Memory: peak resident set over a session (with sound)"));
    // The empty string fills the place of the peers' figure, so that the floor's name lands in the
    // field after it.
    rows.push_back({"C floor probe", "memory.floor_c", "MB", 2, "", nullptr, "", memory_floor});
    // The yardstick itself: it names no floor figure, as its ratio could only be 1.
    rows.push_back({"C++ floor probe", memory_floor, "MB", 2, "", nullptr});
    rows.push_back({"quilldrift", "memory.quilldrift", "MB", 2, "max <= 12 MB", max_at_most(12),
                    "memory.%", memory_floor});
    rows.push_back({"  recording off (echo scripts)", "memory.quilldrift.no_history", "MB", 2, "",
                    nullptr, "", memory_floor});
    rows.push_back({"  resident after its races, sound device closed",
                    "memory.quilldrift.after_race", "MB", 2, "", nullptr, "", memory_floor});
    rows.push_back({"keyhaven", "memory.keyhaven", "MB", 2, "max <= 12 MB", max_at_most(12),
                    "memory.%", memory_floor});
    rows.push_back({"quilldrift through its title, tunes playing", "memory.title.quilldrift", "MB",
                    2, "", nullptr, "memory.%", memory_floor});
    rows.push_back({"  old build", "memory.title.old", "MB", 2, "", nullptr, "", memory_floor});
    // Judged relative to the floor probe, unlike the fixed 12 MB above, so the limit moves with
    // what the C++ runtime takes on this machine. Without floor samples there is no verdict.
    rows.push_back({"quilldrift --quiet through its title", "memory.title.quiet", "MB", 2,
                    "max <= C++ floor + 1 MB", floor_plus(1), "memory.%", memory_floor});
    rows.push_back({"  with tunes: resident, sound device closed",
                    "memory.title.quilldrift.after_sound", "MB", 2, "", nullptr, "", memory_floor});
    rows.push_back({"keyhaven practising, no wrong key", "memory.keyhaven.practising", "MB", 2,
                    "max <= C++ floor + 0.5 MB", floor_plus(0.5), "memory.%", memory_floor});
    rows.push_back({"  recording off", "memory.keyhaven.practising.no_history", "MB", 2, "",
                    nullptr, "", memory_floor});
    rows.push_back({"  with --adapt", "memory.keyhaven.practising.adapt", "MB", 2, "", nullptr, "",
                    memory_floor});
}

void add_libraries(std::vector<Row>& rows) {
    rows.push_back(heading("Shared libraries at start (ldd entries)"));
    for (const std::string program : {"quilldrift", "keyhaven"}) {
        rows.push_back(
            {program, "libraries." + program, "", 0, "max <= 8", max_at_most(8), "libraries.%"});
    }
    rows.push_back({"  old build (quilldrift)", "libraries.old", "", 0, "", nullptr});
}

// Builds the whole table anew on each call. print_report() and count_misses() both go through it,
// so what is printed as a miss is also what is counted, provided they get the same settings and
// samples. The order of the calls is the order on the page.
std::vector<Row> table_rows(const Settings& settings) {
    std::vector<Row> rows;
    add_start_up(rows);
    add_echo(rows);
    add_adapted_echo(rows);
    add_idle(rows, settings);
    add_pace(rows);
    add_race_length(rows);
    add_memory(rows);
    rows.push_back(heading("Progress report: spawn to last byte"));
    rows.push_back({"keyhaven --progress, 10,000 sessions", "progress.report", "ms", 2,
                    "max <= 100 ms", max_at_most(100)});
    rows.push_back({"keyhaven --progress --class, 500 students", "class.report", "ms", 1,
                    "max <= 1000 ms", max_at_most(1000)});
    add_libraries(rows);
    return rows;
}

// Three answers: met, missed, or nothing to say. The check for samples comes before the judge,
// because the limits above read the minimum and maximum without asking whether there were any.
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

// Eight characters wide with or without a ratio, to stay in line with the header. The text from
// number() lives until the snprintf() call is over, so its c_str() holds.
std::string ratio_cell(std::optional<double> ratio) {
    char cell[32];
    std::snprintf(cell, sizeof cell, " %7s", ratio ? number(*ratio, 2).c_str() : "-");
    return cell;
}

// The median of the figure's own ratios, filed round by round.
std::optional<double> median_ratio(const Samples& samples, const std::string& name) {
    const Summary ratios = summarise(samples.of(name));
    // No ratio is returned as nothing, not as 0, so the callers can tell when to work one out from
    // the medians.
    return ratios.count ? std::optional(ratios.median) : std::nullopt;
}

// The peers' medians and ours over the best of them, when the row has peers.
std::string peer_cells(const Row& row, const Summary& ours, const Samples& samples) {
    if (row.peer_figure.empty()) {
        // Blank space for two peer columns of ten characters each, the width of the " %9s" used
        // below. It has to grow with `peers`, or the columns after it shift.
        return std::string(2 * 10, ' ') + ratio_cell(std::nullopt);
    }
    std::string cells;
    for (const std::string& peer : peers) {
        const Summary summary = summarise(samples.of(peer_figure_of(row.peer_figure, peer)));
        char cell[32];
        std::snprintf(cell, sizeof cell, " %9s",
                      summary.count ? number(summary.median, row.decimals).c_str() : "-");
        cells += cell;
    }
    // Ratios filed round by round come first, since they pair figures measured close together.
    // Only without them is one worked out from the overall medians: ours at 12 against peers at 10
    // and 15 gives 12 / 10 = 1.20.
    std::optional<double> ratio = median_ratio(samples, row.figure + ".peer_ratio");
    const std::vector<double> medians = peer_medians(row.peer_figure, samples);
    if (!ratio && ours.count && !medians.empty()) {
        const double best = *std::min_element(medians.begin(), medians.end());
        // An idle program can have a median of 0; then the cell shows a dash instead of a division
        // by zero.
        ratio = best > 0 ? std::optional(ours.median / best) : std::nullopt;
    }
    return cells + ratio_cell(ratio);
}

std::string floor_cell(const Row& row, const Summary& ours, const Samples& samples) {
    std::optional<double> ratio = median_ratio(samples, row.figure + ".floor_ratio");
    // The fallback for rows that name a floor figure: 6.0 MB over a floor of 4.0 MB shows as 1.50.
    // Rows with neither filed ratios nor a floor figure get a dash.
    if (!ratio && !row.floor_figure.empty() && ours.count) {
        const Summary floor = summarise(samples.of(row.floor_figure));
        ratio = floor.count ? std::optional(ours.median / floor.median) : std::nullopt;
    }
    return ratio_cell(ratio);
}

void print_row(std::ostream& out, const Row& row, const Samples& samples) {
    if (row.label.empty()) {
        out << "\n" << row.unit << "\n";
        return;
    }
    const Summary s = summarise(samples.of(row.figure));
    char line[256];
    // Returns a std::string in both cases, so the c_str() calls below stay good through the
    // snprintf(). Without samples every statistic shows a dash, as its zeros would pass for
    // measurements.
    const auto cell = [&](double value) { return s.count ? number(value, row.decimals) : "-"; };
    const std::optional<bool> met = verdict(row, samples);
    // The widths repeat those of the header in print_report(); change them together. The last
    // column stays empty for a row without a verdict, which keeps "not judged" apart from "ok".
    std::snprintf(line, sizeof line, "  %-44s %-5s %5zu %9s %9s %9s %9s %9s  %-34s %-4s",
                  row.label.c_str(), row.unit.c_str(), s.count, cell(s.min).c_str(),
                  cell(s.median).c_str(), cell(s.mean).c_str(), cell(s.p95).c_str(),
                  cell(s.max).c_str(), row.target.c_str(),
                  !met   ? ""
                  : *met ? "ok"
                         : "MISS");
    out << line << peer_cells(row, s, samples) << floor_cell(row, s, samples) << "\n";
}

}  // namespace

void print_report(std::ostream& out, const Samples& samples, const Settings& settings) {
    char header[256];
    // The last four columns match what peer_cells() and floor_cell() append. The peers are named
    // one by one here, so a third peer would need a column of its own in this format.
    std::snprintf(header, sizeof header,
                  "  %-44s %-5s %5s %9s %9s %9s %9s %9s  %-34s %-4s %9s %9s %7s %7s", "figure",
                  "unit", "n", "min", "median", "mean", "p95", "max", "target", "",
                  peers[0].c_str(), peers[1].c_str(), "ratio", "floor");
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
        // Only a definite miss counts. A figure without samples, or an echo figure judged over
        // fewer than three runs, adds nothing, so a result of 0 does not prove that every target
        // was checked.
        if (const auto met = verdict(row, samples); met && !*met) {
            ++misses;
        }
    }
    return misses;
}

}  // namespace bench
