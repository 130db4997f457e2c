// What the report shows, read from the database for one program: the
// latest sessions (races of the game, practice sessions of keyhaven) with
// their speed and accuracy, the personal bests, the per-character counts
// and wrong keys of the last 30 days, and the game's best scores.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.h"
#include "progress/names.h"
#include "progress/progress_record.h"
#include "progress/store/progress_store.h"

namespace progress {

inline constexpr int chart_sessions = 30;
inline constexpr int key_window_days = 30;

// One race or practice session as the chart shows it.
struct ChartSession {
    std::string time;  // as record_time_text writes it
    std::optional<float> words_per_minute;
    // In percent; none when no key was typed.
    std::optional<float> accuracy;
    // Races.
    int level = 0;
    SkillLevel skill_level = SkillLevel::beginning;
    RaceKind race_kind = RaceKind::letters;
    float score = 0;
    // Practice sessions.
    std::string practice_file;
    std::int64_t keystrokes = 0;
    std::int64_t errors = 0;
    std::int64_t typing_seconds = 0;
};

// Keys typed for one character: right, and wrong with any typed character.
struct CharacterKeys {
    std::int64_t came_up = 0;
    std::int64_t typed_right = 0;
    std::int64_t typed_wrong = 0;
};

struct Confusion {
    std::optional<unsigned char> expected;  // none: typed where nothing was due
    unsigned char typed = 0;
    std::int64_t times = 0;
};

struct BestScore {
    int level = 0;
    SkillLevel skill_level = SkillLevel::beginning;
    float score = 0;
};

struct History {
    Program program = Program::keyhaven;
    std::int64_t sessions = 0;
    std::string first_time;
    std::vector<ChartSession> latest;  // the last 30, oldest first
    std::optional<ChartSession> best_speed;
    std::optional<ChartSession> best_accuracy;
    std::string keys_since;  // key_window_start
    std::array<CharacterKeys, 256> characters{};
    std::vector<Confusion> confusions;   // most frequent first
    std::vector<BestScore> best_scores;  // by level, then skill level
    int highest_level = 0;
};

// The start of the last 30 days: the first moment of the 29th day before
// the day of `now`, as a record time.
std::string key_window_start(const console::LocalTime& now);

// Reads without writing; a database that does not exist yet is an empty
// history. Failures are StoreErrors.
History load_history(const StoreOptions& options, Program program, const console::LocalTime& now);

}  // namespace progress
