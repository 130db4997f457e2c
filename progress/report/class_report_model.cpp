// The rows of the class report, the streaks and the medians.
#include "progress/report/class_report_model.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "console/cp437.h"
#include "progress/report/median.h"
#include "progress/report/trend.h"

namespace progress {

namespace {

// Whole minutes and tenths, so that a single race shows as half a minute.
double minutes_of(std::int64_t seconds) {
    // Six seconds are a tenth of a minute: 30 seconds give 5 tenths, so 0.5, and 100 seconds give
    // 16.67, rounded to 17, so 1.7.
    return std::round(static_cast<double>(seconds) / 6.0) / 10.0;
}

std::optional<std::string> focus_text(const std::vector<KeyWeakness>& keys) {
    // No keys must give no value rather than an empty string, since the JSON's null and the
    // table's "-" both depend on it.
    if (keys.empty()) {
        return std::nullopt;
    }
    std::string text;
    for (const KeyWeakness& key : keys) {
        // The keys are single-byte codes of code page 437, so each may become several bytes of
        // UTF-8. Their order is kept.
        text += console::glyph_text(key.character, console::Charset::utf8);
    }
    return text;
}

StudentRow row_of(const StudentFigures& figures, const console::LocalTime& now) {
    StudentRow row;
    row.login = figures.login;
    row.sessions_this_week = figures.this_week.sessions;
    row.minutes_this_week = minutes_of(figures.this_week.seconds);
    row.sessions = figures.in_all.sessions;
    row.minutes = minutes_of(figures.in_all.seconds);
    row.latest_words_per_minute = figures.latest_words_per_minute;
    row.best_words_per_minute = figures.best_words_per_minute;
    // Guards the division; a student without typed keys has no accuracy, not 0. With 200 typed and
    // 5 wrong it is 195 * 100 / 200 = 97.5.
    if (figures.keys_typed > 0) {
        row.accuracy = static_cast<double>(figures.keys_typed - figures.keys_wrong) * 100.0 /
                       static_cast<double>(figures.keys_typed);
    }
    // Level 0 stands for no races. The score is set only together with the level, so a row has
    // both or neither.
    if (figures.highest_level > 0) {
        row.highest_level = figures.highest_level;
        row.best_score = figures.best_score;
    }
    // The first ten characters of a record time are its date, which is what the streak is counted
    // by.
    row.streak_days = days_in_a_row(figures.days, record_time_text(now).substr(0, 10));
    row.focus_keys = focus_text(figures.focus_keys);
    return row;
}

// The median of one figure, read from each row by `figure`.
std::optional<double> median(
    const std::vector<StudentRow>& rows,
    const std::function<std::optional<double>(const StudentRow&)>& figure) {
    std::vector<double> values;
    for (const StudentRow& row : rows) {
        // This tests whether there is a value, not whether it is zero: a 0 counts, while a row
        // without the figure is left out. Speeds of 40, none and 60 have the median 50.
        if (const std::optional<double> value = figure(row)) {
            values.push_back(*value);
        }
    }
    return median_of(std::move(values));
}

// Widens an int or a float and keeps a missing value missing, so that it does not enter the median
// as 0.
template <typename Value>
std::optional<double> optional_double(const std::optional<Value>& value) {
    return value ? std::optional(static_cast<double>(*value)) : std::nullopt;
}

// Figures that each row has, such as the sessions, count with their zeros; a student idle this
// week pulls that week's median down.
ClassMedians medians_of(const std::vector<StudentRow>& rows) {
    ClassMedians m;
    using Row = const StudentRow&;
    m.sessions_this_week = median(rows, [](Row r) { return double(r.sessions_this_week); });
    m.minutes_this_week = median(rows, [](Row r) { return r.minutes_this_week; });
    m.sessions = median(rows, [](Row r) { return double(r.sessions); });
    m.minutes = median(rows, [](Row r) { return r.minutes; });
    m.latest_words_per_minute =
        median(rows, [](Row r) { return optional_double(r.latest_words_per_minute); });
    m.best_words_per_minute =
        median(rows, [](Row r) { return optional_double(r.best_words_per_minute); });
    m.accuracy = median(rows, [](Row r) { return r.accuracy; });
    m.highest_level = median(rows, [](Row r) { return optional_double(r.highest_level); });
    m.best_score = median(rows, [](Row r) { return optional_double(r.best_score); });
    m.streak_days = median(rows, [](Row r) { return double(r.streak_days); });
    return m;
}

}  // namespace

ClassReport build_class_report(const ClassHistory& history, const console::LocalTime& now) {
    ClassReport report;
    report.folder = history.folder.string();
    report.week_start = history.week_start;
    for (const StudentFigures& figures : history.students) {
        report.rows.push_back(row_of(figures, now));
    }
    // The medians are read from the finished rows, so this must come after the loop. They are thus
    // medians of the rounded minutes that the table shows, and unreadable files have no part in
    // them.
    report.medians = medians_of(report.rows);
    report.unreadable_files = history.unreadable_files;
    return report;
}

}  // namespace progress
