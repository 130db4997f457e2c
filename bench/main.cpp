// pty_bench: the responsiveness, idle cost, pace and memory of quilldrift
// and keyhaven, each run in a pseudo-terminal of 80x25 and driven by
// scripted keys. Prints one table of every figure beside its target.
//
//   pty_bench BUILD_DIR [--quick] [--runs N] [--only SCRIPT]
#include <iostream>
#include <string_view>
#include <thread>

#include "bench/benches.h"
#include "bench/child_processes.h"
#include "bench/cpu_load.h"
#include "bench/machine.h"
#include "bench/reference.h"
#include "bench/report.h"
#include "bench/session.h"

namespace bench {

namespace {

using Script = void (*)(const Settings&, Samples&);

struct NamedScript {
    const char* name;
    Script script;
};

TimePoint bench_start = BenchClock::now();

void progress(const std::string& text) {
    std::cerr << "[" << static_cast<int>(seconds_between(bench_start, BenchClock::now())) << " s] "
              << text << std::endl;
}

bool selected(const NamedScript& script, const Settings& settings) {
    return std::string(script.name).find(settings.only) != std::string::npos;
}

// A script that fails leaves a note and its figures short; the rest goes on.
void run_script(const NamedScript& script, const Settings& settings, Samples& samples, int run) {
    if (!selected(script, settings)) {
        return;
    }
    set_current_run(run);
    try {
        script.script(settings, samples);
    } catch (const std::exception& error) {
        samples.note("run " + std::to_string(run) + ", " + script.name +
                     " failed: " + error.what());
    }
}

// Runs every run of the scripts, each on a thread of its own, started a
// little apart so that the runs do not go in step (their races would then
// all start in the same part of a clock second).
class SideBySide {
  public:
    SideBySide(const std::vector<NamedScript>& scripts, const Settings& settings,
               Samples& samples) {
        constexpr auto stagger = std::chrono::milliseconds(370);
        int started = 0;
        for (int run = 1; run <= settings.runs; ++run) {
            for (const NamedScript& script : scripts) {
                const auto delay = stagger * started++;
                m_threads.emplace_back([&settings, &samples, script, run, delay] {
                    std::this_thread::sleep_for(delay);
                    run_script(script, settings, samples, run);
                });
            }
        }
    }
    ~SideBySide() {
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;

  private:
    std::vector<std::thread> m_threads;
};

// Scripts that time single keys or single fall steps need the machine to
// themselves, but for programs that sleep.
void run_one_by_one(const std::vector<NamedScript>& scripts, const Settings& settings,
                    Samples& samples, int runs) {
    for (int run = 1; run <= runs; ++run) {
        for (const NamedScript& script : scripts) {
            if (selected(script, settings)) {
                progress("run " + std::to_string(run) + ": " + script.name);
                run_script(script, settings, samples, run);
            }
        }
    }
}

void note_dropped(Samples& samples, const std::string& figure, const std::string& what) {
    double dropped = 0;
    for (const double count : samples.of(figure)) {
        dropped += count;
    }
    if (dropped > 0) {
        samples.note(std::to_string(static_cast<int>(dropped)) + " keys typed in " + what +
                     " not counted: their burst also drew other output");
    }
}

void quiet_reference_timer(const Settings& settings, Samples& samples) {
    bench_reference_timer(settings, samples, "pace.reference.quiet");
}

void loaded_reference_timer(const Settings& settings, Samples& samples) {
    put_this_thread_before_the_load();
    bench_reference_timer(settings, samples, "pace.reference.loaded");
}

void run_all(const Settings& settings, Samples& samples) {
    run_one_by_one({{"libraries", bench_libraries}, {"start-up", bench_start_up}}, settings,
                   samples, settings.runs);
    // Their targets are judged on the median of the runs' figures.
    run_one_by_one({{"echo in the keystroke check", bench_echo_keystroke_check},
                    {"echo in the word race", bench_echo_word_race},
                    {"echo in keyhaven", bench_echo_keyhaven},
                    {"echo in the old build", bench_old_echo}},
                   settings, samples, settings.echo_runs);
    run_one_by_one({{"progress report", bench_progress_report},
                    {"class report", bench_class_report},
                    {"keyhaven memory with a 1 GB file", bench_keyhaven_large_file},
                    {"peers", bench_peers},
                    {"title memory", bench_title_memory}},
                   settings, samples, settings.runs);
    progress("waits, whole races and Beginning pace, all runs side by side; meanwhile:");
    {
        // These programs sleep nearly all the time and spin nothing.
        const SideBySide waits({{"quilldrift waits", bench_quilldrift_waits},
                                {"keyhaven waits", bench_keyhaven_waits},
                                {"Beginning pace", bench_pace_beginning}},
                               settings, samples);
        run_one_by_one({{"Advanced pace", bench_pace_advanced},
                        {"Advanced pace without recording", bench_pace_advanced_without_recording},
                        {"reference timer", quiet_reference_timer}},
                       settings, samples, settings.runs);
    }
    if (selected({"pace under load", nullptr}, settings)) {
        progress("pace with every core busy (" + std::to_string(core_count()) + " load processes)");
        const CpuLoad load(core_count());
        const SideBySide loaded({{"pace under load", bench_pace_loaded},
                                 {"pace under load, reference timer", loaded_reference_timer}},
                                settings, samples);
    }
    note_dropped(samples, "echo.check.dropped", "the keystroke check");
    note_dropped(samples, "echo.word_race.dropped", "the word race (a fall step)");
    note_dropped(samples, "echo.keyhaven.dropped", "keyhaven (the clock)");
}

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--timer") {
        return bench::run_reference_timer();
    }
    const auto settings = bench::parse_arguments(argc, argv);
    if (!settings) {
        return 2;
    }
    bench::kill_children_on_signals();
    bench::Samples samples;
    try {
        bench::run_all(*settings, samples);
    } catch (const std::exception& error) {
        samples.note(std::string("benchmark stopped: ") + error.what());
    }
    bench::kill_all_children();
    bench::remove_state_folder();
    std::cout << bench::machine_heading(
        *settings, bench::seconds_between(bench::bench_start, bench::BenchClock::now()));
    bench::print_report(std::cout, samples, *settings);
    const int misses = bench::count_misses(samples, *settings);
    std::cout << "\n" << misses << " figure(s) miss their target.\n";
    return 0;
}
