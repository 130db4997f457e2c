// The focus keys of the report and their first and last week.
#include "progress/report/focus_report.h"

#include "progress/report/key_speed.h"

namespace progress {

WeekFigures week_figures(const CharacterKeys& keys) {
    WeekFigures figures;
    const std::int64_t typed = keys.typed_right + keys.typed_wrong;
    // The times a key came up and the times it was typed are separate counts, so the first being
    // high enough does not rule out a division by zero.
    if (keys.came_up >= least_times_due && typed > 0) {
        figures.error_rate =
            static_cast<double>(keys.typed_wrong) * 100.0 / static_cast<double>(typed);
    }
    // Judged apart from the error rate, so a key may have either figure without the other.
    if (keys.timed >= least_times_timed) {
        figures.characters_per_minute = characters_per_minute(keys.mean_time_ms());
    }
    return figures;
}

FocusReport focus_report_of(const History& history) {
    FocusReport report;
    report.keys = focus_keys(history.daily_keys);
    report.keys_recorded = !history.daily_keys.empty();
    report.judged = judged_keys(history.daily_keys).size();
    // Without both weeks the dates and the trend stay empty, which write_focus_trend takes as
    // nothing to show.
    if (!history.first_key_week || !history.last_key_week) {
        return report;
    }
    const WeekKeys& first = *history.first_key_week;
    const WeekKeys& last = *history.last_key_week;
    report.first_week = first.from;
    report.last_week = last.from;
    // Following the order of `keys` keeps the trend weakest first as well.
    for (const KeyWeakness& key : report.keys) {
        report.trend.push_back({key.character, week_figures(first.characters[key.character]),
                                week_figures(last.characters[key.character])});
    }
    return report;
}

}  // namespace progress
