// The pace of the fall steps: untouched and while a key comes every 50 ms
// (Advanced: a wrong letter in the letter race, the words typed right in
// the word race; with the progress recorded, and again with --no-history),
// for Beginning players, and with every core of the machine busy.
#include <functional>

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

using Typing = std::function<void()>;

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

struct RaceFigures {
    std::string untouched;
    std::string typing;  // empty: the race is not typed into
};

// Runs a race for the race window untouched and then, when there is
// typing, for another window with `typing` called every 50 ms; leaves it
// by F1. The steps that ended before the first key are the untouched ones.
void time_race(Session& session, const Settings& settings, Samples& samples, Race race,
               float step_factor, const RaceFigures& figures, const Typing& typing) {
    RaceWatch watch(race, step_factor);
    std::size_t untouched_steps = 0;
    {
        const Watching watching(session, watch);
        start_race(session);
        session.pump_for(settings.race_window);
        untouched_steps = watch.step_ratios().size();
        if (typing) {
            for (const TimePoint end = BenchClock::now() + settings.race_window;
                 BenchClock::now() < end;) {
                typing();
                session.pump_for(key_interval);
            }
        }
        watch.set_counting(false);
        leave_race(session);
    }
    const std::vector<double>& ratios = watch.step_ratios();
    const auto split = ratios.begin() + static_cast<std::ptrdiff_t>(untouched_steps);
    samples.add_all(figures.untouched, {ratios.begin(), split});
    if (typing) {
        samples.add_all(figures.typing, {split, ratios.end()});
    }
}

void reach_level_one(Session& session, SkillLevel skill_level) {
    reach_start_prompt(session);
    reach_main_menu(session);
    choose_level_one(session, skill_level);
}

// `suffix` ends the figures' names: empty with the progress recorded.
void pace_advanced(const Settings& settings, Samples& samples, Recording recording,
                   const std::string& suffix) {
    Session session(quilldrift_command(settings, recording));
    reach_level_one(session, SkillLevel::advanced);
    time_race(session, settings, samples, Race::letters, game::advanced_letter_factor,
              {"pace.letters.quiet" + suffix, "pace.letters.typing" + suffix},
              [&] { session.type(wrong_letter); });
    session.expect(on_practice_pause, std::chrono::seconds(5), "practice pause");
    reach_word_introduction(session);
    bool space_typed = false;
    time_race(session, settings, samples, Race::words, game::advanced_word_factor,
              {"pace.words.quiet" + suffix, "pace.words.typing" + suffix},
              [&] { space_typed = type_word_race_key(session, space_typed); });
    record_memory_and_stop(session, samples, "memory.quilldrift");
}

}  // namespace

void bench_pace_advanced(const Settings& settings, Samples& samples) {
    pace_advanced(settings, samples, Recording::on, "");
}

void bench_pace_advanced_without_recording(const Settings& settings, Samples& samples) {
    pace_advanced(settings, samples, Recording::off, ".no_history");
}

void bench_pace_beginning(const Settings& settings, Samples& samples) {
    Session session(quilldrift_command(settings));
    reach_level_one(session, SkillLevel::beginning);
    skip_exercises(session);
    time_race(session, settings, samples, Race::letters, game::beginning_letter_factor,
              {"pace.letters.beginning", ""}, nullptr);
    reach_word_introduction_past_practice(session);
    time_race(session, settings, samples, Race::words, game::beginning_word_factor,
              {"pace.words.beginning", ""}, nullptr);
    record_memory_and_stop(session, samples, "memory.quilldrift");
}

void bench_pace_loaded(const Settings& settings, Samples& samples) {
    if (!put_this_thread_before_the_load()) {
        samples.note(
            "under load the benchmark could not take real-time priority; its own delays count");
    }
    Session session(quilldrift_command(settings));
    reach_level_one(session, SkillLevel::advanced);
    time_race(session, settings, samples, Race::letters, game::advanced_letter_factor,
              {"pace.letters.loaded", ""}, nullptr);
    reach_word_introduction(session);
    time_race(session, settings, samples, Race::words, game::advanced_word_factor,
              {"pace.words.loaded", ""}, nullptr);
    record_memory_and_stop(session, samples, "memory.quilldrift");
}

}  // namespace bench
