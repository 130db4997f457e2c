// The focus keys' lines: "  `e`     22.50% wrong    140 per minute  weakness
// 2.13" in the section, "  `e`: 22 % → 9 %, 140 → 190 per minute" in the
// trend. Every line fits in 80 columns.
#include "progress/report/focus_text.h"

#include "progress/report/key_speed.h"
#include "progress/report/text_figures.h"

namespace progress {

namespace {

// A missing speed becomes a dash, so a line keeps its form when a key had too few timed strokes.
std::string speed_or_dash(std::optional<float> characters_per_minute) {
    return characters_per_minute ? format("%.0f", static_cast<double>(*characters_per_minute))
                                 : "-";
}

std::string focus_line(const KeyWeakness& key, const TextPen& pen) {
    return "  " + pad(named(pen, key.character), 7) +
           format("%6.2f%% wrong  %5s per minute  weakness %.2f\n",
                  static_cast<double>(key.error_rate) * 100,
                  speed_or_dash(characters_per_minute(key.mean_time_ms)).c_str(),
                  static_cast<double>(key.weakness));
}

// Meant for a report without focus keys. The order of the tests matters: with nothing recorded
// nothing was judged either, so the second test would hide the first reason.
std::string why_none(const FocusReport& focus) {
    if (!focus.keys_recorded) {
        return "  none: no key was recorded in the last 30 days\n";
    }
    if (focus.judged == 0) {
        // The number comes from the rule's own constant, so the text follows when the rule
        // changes.
        return format("  none yet: no key has come up %d times in the last 30 days\n",
                      static_cast<int>(least_times_due));
    }
    return format("  none: no key is weak enough (a weakness of %.2f or more)\n",
                  static_cast<double>(focus_weakness));
}

std::string rate_or_dash(std::optional<double> rate) {
    return rate ? format("%.0f %%", *rate) : "-";
}

// "22 % → 9 %, 140 → 190 per minute", or one week's "9 %, 190 per minute".
std::string trend_figures(const FocusKeyTrend& key, bool one_week, const TextPen& pen) {
    // The last week's figures end the line in both forms; with a single week they are all there
    // is.
    const std::string rate = rate_or_dash(key.last_week.error_rate);
    const std::string speed = speed_or_dash(key.last_week.characters_per_minute);
    if (one_week) {
        return rate + ", " + speed + " per minute";
    }
    // The pen supplies the sign between the two figures, so the line itself holds no fixed arrow.
    const std::string arrow = " " + pen.change_glyph() + " ";
    return rate_or_dash(key.first_week.error_rate) + arrow + rate + ", " +
           speed_or_dash(key.first_week.characters_per_minute) + arrow + speed + " per minute";
}

}  // namespace

void write_focus_keys(std::string& out, const Report& report, const TextPen& pen) {
    out += pen.paint(sgr::heading,
                     "Focus keys of the next --adapt run, both programs' last 30 "
                     "days") +
           "\n";
    // Returns before the closing note, since an explanation of the weakness would have no figures
    // to explain.
    if (report.focus.keys.empty()) {
        out += why_none(report.focus);
        return;
    }
    for (const KeyWeakness& key : report.focus.keys) {
        out += focus_line(key, pen);
    }
    out += "(weakness: the key's time over the typical key's, each error costing five keys)\n";
}

void write_focus_trend(std::string& out, const Report& report, const TextPen& pen) {
    const FocusReport& focus = report.focus;
    // Tested before anything is added, so that without a trend not even the blank line is written.
    if (focus.trend.empty()) {
        return;
    }
    // Equal Mondays mean that the first and the last week are the same one. Comparing it with
    // itself would show changes such as "9 % → 9 %", so its figures are given once.
    const bool one_week = focus.first_week == focus.last_week;
    out += "\n";
    out += one_week ? "Focus keys in the week of " + focus.last_week + ", the only one so far:\n"
                    : "Focus keys, the week of " + focus.first_week + " against the week of " +
                          focus.last_week + ":\n";
    for (const FocusKeyTrend& key : focus.trend) {
        out += "  " + named(pen, key.character) + ": " + trend_figures(key, one_week, pen) + "\n";
    }
}

}  // namespace progress
