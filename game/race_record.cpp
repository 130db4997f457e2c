// The tally of a race and its one record from the results page.
#include "game/race_record.h"

#include "game/page_keys.h"

namespace game {

void start_race_record(GameState& state, console::RaceKind kind) {
    state.race_keys = console::KeyTally{};
    state.unrecorded_race = kind;
}

void drop_race_record(GameState& state) {
    state.unrecorded_race.reset();
}

void record_race(console::Console& console, GameState& state, console::RaceKind kind) {
    if (state.unrecorded_race != kind) {
        return;
    }
    state.unrecorded_race.reset();
    console::RaceRecord race;
    race.time = console.local_time();
    race.level = state.level;
    race.skill_level = state.skill_level;
    race.race_kind = kind;
    // The score as the results page shows it: after a word race it holds
    // the letter race's points as well, as the top-ten table takes it.
    race.score = state.score;
    if (kind == console::RaceKind::words) {
        race.words_per_minute = state.typed_count;
    }
    race.keys = state.race_keys;
    console.record(race);
}

unsigned char tallied_character(console::Key key) {
    const bool page_key_code =
        key == f1_key || key == f2_key || key == f3_key || key == word_practice_back_key;
    return page_key_code ? console::key_without_character : console::key_character(key.text());
}

}  // namespace game
