// The tally of a race and its one record from the results page.
#include "game/race_record.h"

#include "game/page_keys.h"
#include "progress/recording.h"

namespace game {

namespace {

progress::SkillLevel recorded_skill_level(SkillLevel skill_level) {
    switch (skill_level) {
        case SkillLevel::beginning:
            return progress::SkillLevel::beginning;
        case SkillLevel::intermediate:
            return progress::SkillLevel::intermediate;
        case SkillLevel::advanced:
            break;
    }
    return progress::SkillLevel::advanced;
}

}  // namespace

void start_race_record(GameState& state, progress::RaceKind kind) {
    state.race_keys = progress::KeyTally{};
    state.unrecorded_race = kind;
}

void drop_race_record(GameState& state) {
    state.unrecorded_race.reset();
}

void record_race(console::Console& console, GameState& state, progress::RaceKind kind) {
    if (state.unrecorded_race != kind) {
        return;
    }
    state.unrecorded_race.reset();
    progress::RaceRecord race;
    race.time = console.local_time();
    race.level = state.level;
    race.skill_level = recorded_skill_level(state.skill_level);
    race.race_kind = kind;
    race.layout = state.layout;
    // The score as the results page shows it: after a word race it holds
    // the letter race's points as well, as the top-ten table takes it.
    race.score = state.score;
    if (kind == progress::RaceKind::words) {
        race.words_per_minute = state.typed_count;
    }
    race.keys = state.race_keys;
    race.keys.add_times(state.page_key_times);
    state.page_key_times = progress::KeyTally{};
    progress::record(console, *state.progress_log, race);
}

unsigned char tallied_character(console::Key key) {
    const bool page_key_code =
        key == f1_key || key == f2_key || key == f3_key || key == word_practice_back_key;
    return page_key_code ? progress::key_without_character : progress::key_character(key);
}

}  // namespace game
