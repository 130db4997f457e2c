// The trend of the whole history and the streak of the last days, worked
// out from the practice of every day: one row per week (Monday to Sunday),
// or per day while the history is shorter than eight weeks, with the
// practice time, the median words per minute of the records that are not
// short, and the accuracy of all keys typed.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/store/history.h"

namespace progress {

// While the history (from its first day to today) is shorter than this,
// the trend has a row per day.
inline constexpr int trend_days_of_weeks = 8 * 7;

enum class TrendPeriod { day, week };

struct TrendRow {
    std::string from;  // "YYYY-MM-DD": the day, or the Monday of the week
    // Days or weeks without practice between the row before and this one.
    std::int64_t periods_before = 0;
    std::int64_t records = 0;
    std::int64_t short_records = 0;
    std::int64_t seconds = 0;
    std::int64_t keystrokes = 0;
    std::int64_t errors = 0;
    std::optional<float> median_words_per_minute;
    // In percent; none when no key was typed.
    std::optional<double> accuracy() const;
};

struct Trend {
    TrendPeriod period = TrendPeriod::day;
    std::vector<TrendRow> rows;  // oldest first, only periods with practice
};

// Days in a row with practice, ending today or yesterday (none when the
// last practice is older), and the practice time of today and of this
// week (from Monday).
struct Streak {
    std::int64_t days = 0;
    bool up_to_today = false;
    std::string last_day;    // of practice, empty when there is none
    std::string week_start;  // the Monday of this week
    std::int64_t seconds_today = 0;
    std::int64_t seconds_this_week = 0;
};

Trend trend_of(const History& history);
Streak streak_of(const History& history);

// The days in a row with practice that end today or the day before, of
// `practice_days` ("YYYY-MM-DD", in any order); days after `today` (a
// clock set back) do not count.
std::int64_t days_in_a_row(const std::vector<std::string>& practice_days, std::string_view today);

}  // namespace progress
