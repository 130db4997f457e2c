// The teacher's report of a class, worked out from what the class folder
// holds: one row per student whose file could be read, in byte order of
// the logins, and the class's median of each figure. The text and JSON
// forms both show exactly these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.h"
#include "progress/store/class_history.h"

namespace progress {

struct StudentRow {
    std::string login;
    std::int64_t sessions_this_week = 0;
    double minutes_this_week = 0;  // to a tenth of a minute
    std::int64_t sessions = 0;
    double minutes = 0;
    std::optional<float> latest_words_per_minute;
    std::optional<float> best_words_per_minute;
    // Right keys over all keys typed, in percent; none when none was typed.
    std::optional<double> accuracy;
    // The game's highest level and the best score on it; none without races.
    std::optional<int> highest_level;
    std::optional<float> best_score;
    // The keys the student is to practise most, the focus keys that
    // --adapt would take from the student's file: their characters as
    // UTF-8, weakest first; none when the records show none ("-" in the
    // text, null in JSON).
    std::optional<std::string> focus_keys;
    // Days in a row with a record, up to today (or up to yesterday, when
    // today has none yet).
    std::int64_t streak_days = 0;
};

// The middle value of each figure over the rows that have it (the mean of
// the two middle ones for an even number); none when no row has it.
struct ClassMedians {
    std::optional<double> sessions_this_week;
    std::optional<double> minutes_this_week;
    std::optional<double> sessions;
    std::optional<double> minutes;
    std::optional<double> latest_words_per_minute;
    std::optional<double> best_words_per_minute;
    std::optional<double> accuracy;
    std::optional<double> highest_level;
    std::optional<double> best_score;
    std::optional<double> streak_days;
};

struct ClassReport {
    std::string folder;      // as the teacher named it
    std::string week_start;  // a record time
    std::vector<StudentRow> rows;
    ClassMedians medians;
    std::int64_t unreadable_files = 0;
};

ClassReport build_class_report(const ClassHistory& history, const console::LocalTime& now);

}  // namespace progress
