// The streak's two lines and the trend's table. A row of the table is 76
// columns: the first day, the minutes, the median speed's bar and figure,
// the accuracy's strip and figure. A stretch without practice is one line.
#include "progress/report/trend_text.h"

#include <algorithm>
#include <cmath>

#include "progress/report/focus_text.h"
#include "progress/report/text_figures.h"

namespace progress {

namespace {

// Appends the streak's lines and the trend's table to the caller's string, from figures the report
// already holds. write_trend reads the scale once and gives the same low end to the axis and to
// the rows, so the strips match the percentages above them. The axis and the rows lay out their
// columns separately, from these two widths and some fixed numbers, so a change to a column has to
// be made in both.
constexpr int trend_bar_width = 24;
constexpr int trend_strip_width = 12;

bool by_week(const Report& report) {
    return report.trend.period == TrendPeriod::week;
}

std::string streak_line(const Streak& streak) {
    // A run above 0 ends today or yesterday, as days_in_a_row gives 0 for anything older, so two
    // words are enough.
    if (streak.days > 0) {
        return format("Streak:        %s in a row, up to %s",
                      (count_text(streak.days) + (streak.days == 1 ? " day" : " days")).c_str(),
                      streak.up_to_today ? "today" : "yesterday");
    }
    if (!streak.last_day.empty()) {
        return "Streak:        none, the last practice was on " + streak.last_day;
    }
    return "Streak:        none";
}

// Minutes in the table: whole ones, "<1" for less than half a minute.
std::string table_minutes(std::int64_t seconds) {
    const auto minutes = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) / 60));
    // No time at all shows "0", 20 seconds show "<1", and 30 seconds already round up to "1".
    return seconds > 0 && minutes == 0 ? "<1" : count_text(minutes);
}

std::string gap_line(const Report& report, std::int64_t periods) {
    const char* unit = by_week(report) ? "week" : "day";
    // The empty string padded to 14 makes the indent: two blanks, ten for the date and two more,
    // so the note starts at the minutes column.
    return format("%14s(%s %s%s without practice)", "", count_text(periods).c_str(), unit,
                  periods == 1 ? "" : "s");
}

std::string trend_row(const Report& report, const TextPen& pen, const TrendRow& row, double top,
                      int low) {
    std::string line = "  " + row.from + "  " + format("%7s", table_minutes(row.seconds).c_str());
    if (row.median_words_per_minute) {
        const float speed = *row.median_words_per_minute;
        // The bar is already padded by columns. A printf width would count the bytes of its glyphs
        // and escape sequences and put the figure in the wrong place.
        line += "  " + pen.bar(speed, top, trend_bar_width, sgr::bar) + " " +
                format("%6s", speed_text(report, speed).c_str());
    } else {
        // The 7 stands for the blank after the bar and the six columns of the figure, so the dash
        // ends where the speeds end and the strip stays in line.
        line += format("  %*s", trend_bar_width + 7, "-");
    }
    const std::optional<double> accuracy = row.accuracy();
    const std::optional<float> shown =
        accuracy ? std::optional(static_cast<float>(*accuracy)) : std::nullopt;
    // Seven columns hold the widest accuracy, "100.00%". Without an accuracy the strip is blank
    // and the figure is "-".
    return line + "  " + pen.strip(shown, low, trend_strip_width) + " " +
           format("%7s", accuracy_text(accuracy).c_str());
}

std::string trend_axis(const Report& report, int low) {
    const std::string first = by_week(report) ? "week of" : "day";
    // The 12 covers the ten columns of a date and the two blanks after it. The low percentage is
    // padded to the strip's width less 4, so "100%" ends above the strip's last column.
    return "  " + pad(first, 12) + "minutes  " +
           pad("words per minute, median", static_cast<std::size_t>(trend_bar_width + 7)) + "  " +
           pad(std::to_string(low) + "%", trend_strip_width - 4) + "100%";
}

}  // namespace

void write_streak(std::string& out, const Report& report) {
    const Streak& streak = report.streak;
    out += streak_line(streak) + "\n";
    out += "Practice time: " + minutes_text(streak.seconds_today) + " today, " +
           minutes_text(streak.seconds_this_week) + " this week (since Monday)\n";
}

void write_trend(std::string& out, const Report& report, const TextPen& pen) {
    const Trend& trend = report.trend;
    out += pen.paint(sgr::heading, by_week(report) ? "The trend, week by week (from Monday)"
                                                   : "The trend, day by day") +
           "\n";
    // With no rows the function ends here, so neither the axis nor the focus trend is written.
    if (trend.rows.empty()) {
        out += "  none: no record has a date\n";
        return;
    }
    const double top = report.trend_scale.speed_top;
    const int low = report.trend_scale.accuracy_low;
    out += trend_axis(report, low) + "\n";
    for (const TrendRow& row : trend.rows) {
        // The count looks back from this row to the one before, so the note has to come ahead of
        // the row.
        if (row.periods_before > 0) {
            out += gap_line(report, row.periods_before) + "\n";
        }
        out += trend_row(report, pen, row, top, low) + "\n";
    }
    out += races(report)
               ? "(a race counts its 30 seconds; speed of the word races; short races left out)\n"
               : "(short sessions left out of the speed and the accuracy)\n";
    write_focus_trend(out, report, pen);
}

}  // namespace progress
