// What the report shows, read from the database for one program: the
// latest sessions (races of the game, practice sessions of keyhaven) with
// their speed and accuracy, the personal bests, the practice of every day
// of the whole history, the per-character counts and wrong keys of the
// last 30 days, and the game's best scores.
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
#include "progress/store/record_time.h"

namespace progress {

inline constexpr int chart_sessions = 30;
inline constexpr int key_window_days = 30;

// A record of fewer keys typed than these is short: a practice session
// left at once (half a line once gave a best of 120 words per minute and
// 100 %), or a race left in its first seconds (one wrong key and F1, a
// race of 0 %); a learner types more than that in a whole line or in 30
// seconds of a race. A short record is shown, marked, but kept out of the
// bests and of the chart's scales.
inline constexpr std::int64_t short_session_keys = 50;
inline constexpr std::int64_t short_race_keys = 10;
bool is_short(Program program, std::int64_t keys_typed);

// The practice time a race counts: its 30 seconds, as a race's own length
// is not kept (one left early counts them too).
inline constexpr std::int64_t race_seconds = 30;

// One race or practice session as the chart shows it.
struct ChartSession {
    std::string time;  // as record_time_text writes it
    std::optional<float> words_per_minute;
    // In percent; none when no key was typed.
    std::optional<float> accuracy;
    // The keys typed and the wrong ones among them.
    std::int64_t keystrokes = 0;
    std::int64_t errors = 0;
    bool short_record = false;
    // Races.
    int level = 0;
    SkillLevel skill_level = SkillLevel::beginning;
    RaceKind race_kind = RaceKind::letters;
    float score = 0;
    // Practice sessions.
    std::string practice_file;
    std::int64_t typing_seconds = 0;
    // The layout it was typed on; the US layout for records that keep none.
    keyboard::Layout layout = keyboard::Layout::us;
};

// The practice of one calendar day: its records and their practice time;
// the keys and the words per minute of those that are not short.
struct PracticeDay {
    std::string day;  // "YYYY-MM-DD"
    std::int64_t records = 0;
    std::int64_t short_records = 0;
    std::int64_t seconds = 0;
    std::int64_t keystrokes = 0;
    std::int64_t errors = 0;
    std::vector<float> speeds;
};

// Keys typed for one character: right, and wrong with any typed character;
// and the times to type it right that were kept (records written before
// they were kept have none): how many, and their sum in milliseconds.
struct CharacterKeys {
    std::int64_t came_up = 0;
    std::int64_t typed_right = 0;
    std::int64_t typed_wrong = 0;
    std::int64_t timed = 0;
    std::int64_t time_ms = 0;

    // The mean time to type it right, in milliseconds; none without times.
    std::optional<float> mean_time_ms() const {
        return timed > 0 ? std::optional(static_cast<float>(time_ms) / static_cast<float>(timed))
                         : std::nullopt;
    }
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
    // The last 30, or every one (ReportScope::all), oldest first.
    std::vector<ChartSession> latest;
    std::optional<ChartSession> best_speed;
    std::optional<ChartSession> best_accuracy;
    std::string keys_since;  // key_window_start
    std::array<CharacterKeys, 256> characters{};
    std::vector<Confusion> confusions;   // most frequent first
    std::vector<BestScore> best_scores;  // by level, then skill level
    int highest_level = 0;
    std::string today;              // "YYYY-MM-DD" of the report's clock
    std::vector<PracticeDay> days;  // every day with a record, oldest first
};

// The start of the last 30 days: the first moment of the 29th day before
// the day of `now`, as a record time.
std::string key_window_start(const console::LocalTime& now);

// Reads without writing; a database that does not exist yet is an empty
// history. Failures are StoreErrors.
History load_history(const StoreOptions& options, Program program, const console::LocalTime& now,
                     ReportScope scope = ReportScope::latest);

// The keys of one character on one day, in the records of both programs
// together: a key is the same key in the game and in the practice.
struct DayCharacterKeys {
    std::string day;  // "YYYY-MM-DD"
    unsigned char character = 0;
    CharacterKeys keys;
};

// Every character's keys of each of the last 30 days, both programs added
// up, the latest day first (and in code order within a day). Reads as
// load_history does: nothing for a database that does not exist yet.
std::vector<DayCharacterKeys> load_daily_keys(const StoreOptions& options,
                                              const console::LocalTime& now);

}  // namespace progress
