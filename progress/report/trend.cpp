// Days and weeks of practice. The history keeps a day only when its date
// is real, so every day read here has one; a clock set back (records
// after today) lengthens the history rather than making it negative.
#include "progress/report/trend.h"

#include <algorithm>
#include <functional>

#include "progress/report/median.h"
#include "progress/store/stored_figures.h"

namespace progress {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Groups the days of a history into the trend's rows and measures the run of days up to today.
// trend_of settles the period once, then walks the days, which must be oldest first, and opens a
// row whenever the start of the period changes; the speeds gathered since then become the row's
// median when it closes. streak_of walks the same days backwards for the sums of today and this
// week, and leaves the run itself to days_in_a_row.
sys_days date_of_day(const PracticeDay& day) {
    return calendar_day(day.day).value_or(sys_days{});
}

// A row per day while the days from the first one to today (or to the last
// one, when it is later) are fewer than eight weeks.
TrendPeriod period_of(const History& history) {
    // The history must have at least one day, as front and back of an empty vector are undefined;
    // trend_of returns earlier in that case.
    const sys_days first = date_of_day(history.days.front());
    const sys_days last = std::max(date_of_day(history.days.back()),
                                   calendar_day(history.today).value_or(sys_days{}));
    // The 1 counts the first day itself: a last day 54 days after the first makes 55 days and
    // daily rows, one 55 days after makes 56 and weekly rows.
    return (last - first).count() + 1 < trend_days_of_weeks ? TrendPeriod::day : TrendPeriod::week;
}

void add_day(TrendRow& row, const PracticeDay& day) {
    row.records = added_counts(row.records, day.records);
    row.short_records = added_counts(row.short_records, day.short_records);
    row.seconds = added_counts(row.seconds, day.seconds);
    row.keystrokes = added_counts(row.keystrokes, day.keystrokes);
    row.errors = added_counts(row.errors, day.errors);
}

TrendRow row_from(sys_days start, std::optional<sys_days> previous, TrendPeriod period) {
    TrendRow row;
    row.from = day_text(start);
    if (previous) {
        const std::int64_t length = period == TrendPeriod::day ? 1 : 7;
        // Neighbouring periods give 0. Mondays 21 days apart are 3 weeks apart, so 2 weeks between
        // them had no practice.
        row.periods_before = (start - *previous).count() / length - 1;
    }
    return row;
}

}  // namespace

std::optional<double> TrendRow::accuracy() const {
    if (keystrokes == 0) {
        return std::nullopt;
    }
    return static_cast<double>(keystrokes - errors) * 100.0 / static_cast<double>(keystrokes);
}

Trend trend_of(const History& history) {
    Trend trend;
    if (history.days.empty()) {
        return trend;
    }
    trend.period = period_of(history);
    std::optional<sys_days> previous;
    std::vector<float> speeds;
    for (const PracticeDay& day : history.days) {
        const sys_days date = date_of_day(day);
        const sys_days start = trend.period == TrendPeriod::day ? date : monday_of(date);
        // An empty `previous` differs from any date, so the first day opens the first row.
        if (start != previous) {
            if (previous) {
                trend.rows.back().median_words_per_minute = median_of(std::move(speeds));
                // A vector that was moved from has no specified content, so it is emptied before
                // the next period's speeds go in.
                speeds.clear();
            }
            trend.rows.push_back(row_from(start, previous, trend.period));
            previous = start;
        }
        add_day(trend.rows.back(), day);
        // The single speeds are kept, so the median is that of all the period's records and not a
        // median of daily medians.
        speeds.insert(speeds.end(), day.speeds.begin(), day.speeds.end());
    }
    // No later day closes the last row, so its median is set here; the history has a day, so there
    // is a row.
    trend.rows.back().median_words_per_minute = median_of(std::move(speeds));
    return trend;
}

Streak streak_of(const History& history) {
    Streak streak;
    const std::optional<sys_days> today = calendar_day(history.today);
    if (!today) {
        return streak;
    }
    const sys_days monday = monday_of(*today);
    streak.week_start = day_text(monday);
    std::vector<std::string> practice_days;
    for (auto day = history.days.rbegin(); day != history.days.rend(); ++day) {
        const sys_days date = date_of_day(*day);
        if (date > *today) {
            continue;
        }
        // The walk starts at the latest day, so the first one not after today is the last day of
        // practice, and later passes leave it alone.
        if (streak.last_day.empty()) {
            streak.last_day = day->day;
            streak.up_to_today = date == *today;
        }
        if (date == *today) {
            streak.seconds_today = added_counts(streak.seconds_today, day->seconds);
        }
        if (date >= monday) {
            streak.seconds_this_week = added_counts(streak.seconds_this_week, day->seconds);
        }
        practice_days.push_back(day->day);
    }
    streak.days = days_in_a_row(practice_days, history.today);
    return streak;
}

std::int64_t days_in_a_row(const std::vector<std::string>& practice_days, std::string_view today) {
    const std::optional<sys_days> last = calendar_day(today);
    if (!last) {
        return 0;
    }
    std::vector<sys_days> dates;
    for (const std::string& day : practice_days) {
        if (const std::optional<sys_days> date = calendar_day(day); date && *date <= *last) {
            dates.push_back(*date);
        }
    }
    std::sort(dates.begin(), dates.end(), std::greater<>());
    // unique drops only neighbouring duplicates, hence the sort before it. A date left in twice
    // would shift the positions that the loop below compares and end the run early.
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    // The front is the latest date. Practice yesterday keeps the run alive although today has none
    // yet; anything older ends it.
    if (dates.empty() || dates.front() < *last - days{1}) {
        return 0;
    }
    std::int64_t streak = 1;
    // The date at position n must lie n days before the latest. For the 10th, 9th, 8th and 6th,
    // position 3 would have to be the 7th, so the run is 3.
    while (streak < static_cast<std::int64_t>(dates.size()) &&
           dates[static_cast<std::size_t>(streak)] == dates.front() - days{streak}) {
        ++streak;
    }
    return streak;
}

}  // namespace progress
