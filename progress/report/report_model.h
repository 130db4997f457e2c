// The report's figures, worked out from a history: the chart's scales, the
// trend and the streak, the error rate of every key of the layout and of
// every finger, the five worst keys, each key's speed and the five slowest,
// the focus keys and the ten most frequent confusions.
// The text and JSON forms both show exactly these.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "progress/report/focus_report.h"
#include "progress/report/heat.h"
#include "progress/report/key_speed.h"
#include "progress/report/report_keyboard.h"
#include "progress/report/trend.h"
#include "progress/store/history.h"

namespace progress {

inline constexpr std::size_t worst_key_count = 5;
inline constexpr std::size_t confusion_count = 10;
// A key typed fewer times than this is not ranked among the worst keys:
// one wrong of 12 says little.
inline constexpr std::int64_t worst_key_least_typed = 20;

// The scales of the chart and of the trend: the words per minute of a full
// bar (at least 10) and the accuracy at the strip's left end (80 %, or
// lower in tens), set by the figures that are no outliers; the chart's
// short records have no say. With at least five figures, a speed over
// twice their median is an outlier, and so is an accuracy whose error share
// (100 % less it) is over twice their median share and 5 points more. What
// lies beyond a scale is drawn at its edge.
inline constexpr double lowest_speed_top = 10;
inline constexpr int highest_accuracy_low = 80;
inline constexpr std::size_t outliers_judged_from = 5;

struct ChartScale {
    double speed_top = lowest_speed_top;
    int accuracy_low = highest_accuracy_low;
};

double speed_top_of(const std::vector<float>& speeds);
int accuracy_low_of(const std::vector<float>& accuracies);
ChartScale chart_scale(const std::vector<ChartSession>& sessions);
ChartScale trend_scale(const Trend& trend);

// Keys typed when a character of the key (or of a finger) was due.
struct KeyErrors {
    std::int64_t typed = 0;
    std::int64_t wrong = 0;
    // In percent; none when nothing was typed.
    std::optional<double> rate() const;
};

struct KeyRate {
    const keyboard::LayoutKey* key = nullptr;
    KeyErrors errors;
};

struct FingerRate {
    Finger finger = Finger::a;
    KeyErrors errors;
};

// The heat map's scale, from good to bad: under 2 %, under 5 %, under 10 %,
// 10 % and more.
Heat heat_of(const KeyErrors& errors);

struct Report {
    History history;
    ReportKeyboard keyboard;  // the pictures' and the fingers'
    ChartScale scale;         // of the chart
    Trend trend;
    ChartScale trend_scale;
    Streak streak;
    std::vector<KeyRate> keys;  // every key of the layout, in its order
    std::vector<KeyRate> worst_keys;
    std::vector<FingerRate> fingers;
    std::vector<Confusion> confusions;
    std::vector<KeySpeed> speeds;  // every key of the layout, in its order
    std::vector<KeySpeed> slowest_keys;
    SpeedScale speed_scale;
    FocusReport focus;
    bool keys_typed() const;
};

Report build_report(History history, ReportKeyboard keyboard = {});

}  // namespace progress
