// The pace of the fall steps: while a key comes every 50 ms (Advanced: a
// wrong letter in the letter race, the words typed right in the word race),
// for Beginning players, and with every core of the machine busy.
#include <thread>

#include "bench/benches.h"
#include "bench/cpu_load.h"
#include "bench/idle_cost.h"
#include "bench/race_watch.h"
#include "bench/routes.h"
#include "game/state.h"

namespace bench {

namespace {

using std::chrono::milliseconds;

constexpr auto key_interval = milliseconds(50);
constexpr std::string_view wrong_letter = "&";

// Types one key of the word race, or nothing while a confirmed word is
// still on the echo row. Returns whether the space bar was typed.
bool type_word_race_key(Session& session, bool space_typed) {
    const TerminalModel& screen = session.screen();
    if (space_typed && screen.cell(word_echo_row, word_column) != U' ') {
        return true;  // the hit arrow is still being drawn
    }
    const auto key = next_word_key(screen);
    if (key) {
        session.type(std::string(1, *key));
    }
    return key == ' ';
}

// Times the race's fall steps for the race window, calling `each_tick`
// every 50 ms when it is given, then leaves the race by F1.
template <typename Tick>
void time_race(Session& session, const Settings& settings, Samples& samples, Race race,
               float step_factor, const std::string& figure, Tick each_tick) {
    RaceWatch watch(race, step_factor);
    {
        const Watching watching(session, watch);
        start_race(session);
        const TimePoint end = BenchClock::now() + settings.race_window;
        while (BenchClock::now() < end) {
            each_tick();
            session.pump_for(key_interval);
        }
        watch.set_counting(false);
        leave_race(session);
    }
    samples.add_all(figure, watch.step_ratios());
}

void no_keys() {}

// Both Advanced races untouched, each for the race window.
void untouched_advanced_races(Session& session, const Settings& settings, Samples& samples,
                              const std::string& condition) {
    reach_start_prompt(session);
    reach_main_menu(session);
    choose_level_one(session, Skill::advanced);
    time_race(session, settings, samples, Race::letters, game::advanced_letter_factor,
              "pace.letters." + condition, no_keys);
    reach_word_introduction(session);
    time_race(session, settings, samples, Race::words, game::advanced_word_factor,
              "pace.words." + condition, no_keys);
}

}  // namespace

void bench_pace_typing(const Settings& settings, Samples& samples) {
    Session session(quilldrift_command(settings));
    reach_start_prompt(session);
    reach_main_menu(session);
    choose_level_one(session, Skill::advanced);
    time_race(session, settings, samples, Race::letters, game::advanced_letter_factor,
              "pace.letters.typing", [&] { session.type(wrong_letter); });
    session.expect(on_practice_pause, std::chrono::seconds(5), "practice pause");
    reach_word_introduction(session);
    bool space_typed = false;
    time_race(session, settings, samples, Race::words, game::advanced_word_factor,
              "pace.words.typing", [&] { space_typed = type_word_race_key(session, space_typed); });
    record_memory_and_stop(session, samples, "memory.quilldrift");
}

void bench_pace_beginning(const Settings& settings, Samples& samples) {
    Session session(quilldrift_command(settings));
    reach_start_prompt(session);
    reach_main_menu(session);
    choose_level_one(session, Skill::beginning);
    skip_exercises(session);
    time_race(session, settings, samples, Race::letters, game::beginning_letter_factor,
              "pace.letters.beginning", no_keys);
    reach_word_introduction_past_practice(session);
    time_race(session, settings, samples, Race::words, game::beginning_word_factor,
              "pace.words.beginning", no_keys);
    record_memory_and_stop(session, samples, "memory.quilldrift");
}

void bench_pace_loaded(const Settings& settings, Samples& samples) {
    if (!put_this_thread_before_the_load()) {
        samples.note(
            "under load the benchmark could not take real-time priority; its own delays count");
    }
    Session session(quilldrift_command(settings));
    untouched_advanced_races(session, settings, samples, "loaded");
    record_memory_and_stop(session, samples, "memory.quilldrift");
}

}  // namespace bench
