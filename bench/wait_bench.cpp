// The programs at rest: each wait of quilldrift and keyhaven for ten
// seconds in which nobody types, and quilldrift's two races run untouched
// to their end, which gives their real length.
#include <thread>

#include "bench/benches.h"
#include "bench/idle_cost.h"
#include "bench/race_watch.h"
#include "bench/routes.h"
#include "game/state.h"

namespace bench {

namespace {

using std::chrono::seconds;

// The race's CPU and wakeups are measured from this long after its start.
constexpr auto race_lead_in = seconds(2);
// A race ends at the first fall step after 30 s on the clock's seconds.
constexpr auto race_limit = seconds(40);
// Wrong in every level's letter share: it makes an error, so that the
// letter results end in the practice pause.
constexpr std::string_view wrong_letter = "&";

// Runs an untouched race: its CPU share and wakeups over the idle window,
// then `wrong_key` (if any), and the race to its end, or straight to F1
// when whole races are not run.
void untouched_race(Session& session, const Settings& settings, Samples& samples, Race race,
                    float step_factor, std::string_view wrong_key) {
    const std::string name = race == Race::letters ? "letters" : "words";
    RaceWatch watch(race, step_factor);
    {
        // The race's start and end need no finer stamps than a sleeping
        // wait gives, and spinning here would disturb the pace figures
        // measured meanwhile.
        const Watching watching(session, watch, Spin::never);
        start_race(session);
        session.pump_for(race_lead_in);
        record_idle(session, settings.idle_length, samples, "idle." + name + "_race",
                    Opening::at_once);
        session.type(wrong_key);
        if (settings.full_races) {
            await_results(session, race_limit);
        } else {
            leave_race(session);
        }
    }
    if (const auto length = watch.race_seconds(); length && settings.full_races) {
        samples.add("race." + name + ".length", *length);
    }
}

}  // namespace

void bench_quilldrift_waits(const Settings& settings, Samples& samples) {
    Session session(quilldrift_command(settings));
    reach_start_prompt(session);
    record_idle(session, settings.idle_length, samples, "idle.start_prompt");
    reach_main_menu(session);
    record_idle(session, settings.idle_length, samples, "idle.main_menu");
    choose_level_one(session, SkillLevel::advanced);
    untouched_race(session, settings, samples, Race::letters, game::advanced_letter_factor,
                   wrong_letter);
    session.expect(on_practice_pause, seconds(5), "practice pause");
    record_idle(session, settings.idle_length, samples, "idle.practice_pause");
    // The race's record written and the sound device closed.
    record_resident(session, samples, "memory.quilldrift.after_race");
    reach_word_introduction(session);
    untouched_race(session, settings, samples, Race::words, game::advanced_word_factor, "");
    record_memory_and_stop(session, samples, "memory.quilldrift");
}

void bench_keyhaven_waits(const Settings& settings, Samples& samples) {
    Session session(keyhaven_command(settings));
    session.expect(row_shows(13, "to go on"), seconds(5), "go-on prompt");
    record_idle(session, settings.idle_length, samples, "idle.go_on_prompt");
    session.type(keys::enter);
    session.expect(row_shows(16, "_"), seconds(5), "practice line");
    record_idle(session, settings.idle_length, samples, "idle.practice_line");
    record_memory_and_stop(session, samples, "memory.keyhaven");
}

}  // namespace bench
