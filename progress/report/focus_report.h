// The focus keys as the report shows them: exactly those the next --adapt
// run will practise, judged as it judges them (both programs' keys of the
// last 30 days up to the report's clock), with why there are none when
// there are none; and for each, its first week of the whole history
// against its last, in error rate and speed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "progress/focus_keys.h"
#include "progress/store/history.h"

namespace progress {

// A key's figures of one week, by the focus rule's own numbers: its error
// rate once it was due least_times_due times that week, its speed once
// least_times_timed of its times were kept.
struct WeekFigures {
    std::optional<double> error_rate;  // in percent
    std::optional<float> characters_per_minute;
};

struct FocusKeyTrend {
    unsigned char character = 0;
    WeekFigures first_week;
    WeekFigures last_week;
};

struct FocusReport {
    std::vector<KeyWeakness> keys;  // weakest first
    // Whether the last 30 days hold any key, and how many keys the rule
    // judged: why there are no focus keys, when there are none.
    bool keys_recorded = false;
    std::size_t judged = 0;
    // The Mondays of the first and the last week with keys ("YYYY-MM-DD"),
    // which may be the same one; empty without them, and then no trend.
    std::string first_week;
    std::string last_week;
    std::vector<FocusKeyTrend> trend;  // one per focus key, in their order
};

WeekFigures week_figures(const CharacterKeys& keys);
FocusReport focus_report_of(const History& history);

}  // namespace progress
