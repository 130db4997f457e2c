// The chart's rows, its axis, its notes and the bests. A row is at most 79
// columns: the time, the mark of a short record, the race's kind and level,
// the bar and its figure, the strip and its figure.
#include "progress/report/chart_text.h"

#include <algorithm>
#include <cctype>

#include "progress/report/text_figures.h"

namespace progress {

namespace {

// Builds the chart as text appended to one string: the heading, the axis, a row for each session,
// the notes on the marks, then the best and latest lines. The helpers return pieces padded to
// agreed widths, so a change to one width has to be matched in the axis and in the other kinds of
// row. Whether the report is of races or of practice sessions decides the bar's width, the labels
// and the wording. The scales come from the report, so that all rows can be compared.
constexpr int bar_width_races = 24;
// Four columns more than a race's bar, as a session's row has no race label. Both rows then end at
// column 79: after 14 columns of time and mark, 28 + 7 for the speed, 2 blanks, 20 for the strip
// and 8 for its figure.
constexpr int bar_width_sessions = 28;
constexpr int strip_width = 20;

int bar_width(const Report& report) {
    return races(report) ? bar_width_races : bar_width_sessions;
}

// "Beginning", as the game's menu names it.
std::string skill_level_title(SkillLevel level) {
    std::string title(skill_level_name(level));
    // toupper is undefined for a negative char, hence the cast to unsigned char first.
    title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
    return title;
}

std::string short_mark(const ChartSession& session) {
    return session.short_record ? "*" : " ";
}

std::string speed_cells(const Report& report, const TextPen& pen, const ChartSession& session) {
    const int width = bar_width(report);
    if (!session.words_per_minute && !races(report)) {  // a speed that could not be read
        // The blanks stand for the bar and the space after it; with the figure's six columns that
        // makes 28 + 7 = 35, so the strip still starts in its own column.
        return std::string(static_cast<std::size_t>(width + 1), ' ') + format("%6s", "-");
    }
    // Only a race gets this far without a speed. Its score takes the place of bar and figure
    // together, 24 + 7 = 31 columns.
    if (!session.words_per_minute) {
        const std::string score = pad(format("score %.0f", static_cast<double>(session.score)),
                                      static_cast<std::size_t>(width + 7));
        return pen.paint(sgr::faint, score);
    }
    const float speed = *session.words_per_minute;
    return pen.bar(speed, report.scale.speed_top, width, sgr::bar) + " " +
           format("%6s", speed_text(report, speed).c_str());
}

std::string race_label(const ChartSession& session) {
    // Four columns for levels up to 999: level 7 of a word race gives "W7" and two blanks.
    return format("%c%-3d", session.race_kind == RaceKind::words ? 'W' : 'L', session.level);
}

std::string chart_row(const Report& report, const TextPen& pen, const ChartSession& session) {
    std::string row = axis_time_of(session.time) + " " + short_mark(session) + " ";
    if (races(report)) {
        row += race_label(session);
    }
    row += speed_cells(report, pen, session) + "  " +
           pen.strip(session.accuracy, report.scale.accuracy_low, strip_width) + " " +
           format("%7s", accuracy_text(session.accuracy).c_str());
    return row;
}

std::string chart_axis(const Report& report) {
    const std::string speed =
        pad("words per minute", static_cast<std::size_t>(bar_width(report) + 7));
    const std::string low_label = std::to_string(report.scale.accuracy_low) + "%";
    // The indent matches what stands before the bar in a row, 14 columns and 4 more for a race's
    // label. The low label is padded to 16, so that "100%" ends on the strip's last column, the
    // twentieth.
    return std::string(races(report) ? 18 : 14, ' ') + speed + "  " +
           pad(low_label, strip_width - 4) + "100%";
}

// A value exactly at the edge of a scale still counts as within it, and a missing speed or
// accuracy is never beyond it.
bool beyond_scale(const Report& report, const ChartSession& session) {
    const bool faster =
        session.words_per_minute && double{*session.words_per_minute} > report.scale.speed_top;
    const bool less_accurate =
        session.accuracy && *session.accuracy < static_cast<float>(report.scale.accuracy_low);
    return faster || less_accurate;
}

// What the marks of the rows mean, for those that have them.
void write_chart_notes(std::string& out, const Report& report, const TextPen& pen) {
    const auto& sessions = report.history.latest;
    if (races(report)) {
        out += "(W: word race, L: letter race, and the level)\n";
    }
    // This note and the next are written only when a row shown has the mark, while the key to W
    // and L stands under every chart of races.
    if (std::any_of(sessions.begin(), sessions.end(),
                    [](const ChartSession& s) { return s.short_record; })) {
        out +=
            format("(*: short, fewer than %d keys typed, kept out of the bests and the scales)\n",
                   static_cast<int>(short_record_keys(report)));
    }
    if (std::any_of(sessions.begin(), sessions.end(),
                    [&](const ChartSession& s) { return beyond_scale(report, s); })) {
        out += "(" + pen.beyond_top_glyph() + " " + pen.below_low_glyph() +
               ": beyond the scale, drawn at its edge)\n";
    }
}

// What a best line says when no record is long enough for it: "no word
// race of 10 keys or more yet".
std::string no_best_text(const Report& report, const char* race_word) {
    return format("no %s of %d keys or more yet", races(report) ? race_word : "session",
                  static_cast<int>(short_record_keys(report)));
}

std::string best_speed_line(const Report& report) {
    const auto& best = report.history.best_speed;
    if (!best) {
        // Only word races have a speed, so a player with letter races alone is told that a word
        // race is wanted; the accuracy line below asks for a race of either kind.
        return "Best speed:    " + no_best_text(report, "word race");
    }
    // A best speed, when there is one, must carry its words per minute: it is read here without a
    // check.
    std::string line = "Best speed:    " + speed_text(report, *best->words_per_minute) +
                       " words per minute, " + date_of(best->time);
    if (races(report)) {
        line += format(" (level %d, ", best->level) + skill_level_title(best->skill_level) + ")";
    }
    return line;
}

std::string best_accuracy_line(const Report& report) {
    const auto& best = report.history.best_accuracy;
    if (!best) {
        return "Best accuracy: " + no_best_text(report, "race");
    }
    return "Best accuracy: " + accuracy_text(best->accuracy) + ", " + date_of(best->time);
}

std::string latest_line(const Report& report) {
    // The last element is taken as the latest, so the history must be in time order and hold at
    // least one session; back() on an empty one is undefined.
    const ChartSession& latest = report.history.latest.back();
    std::string line = "Latest:        ";
    if (races(report)) {
        line += format("%c%d, ", latest.race_kind == RaceKind::words ? 'W' : 'L', latest.level);
    }
    // A practice session whose speed is missing gets neither figure, and its line goes straight on
    // to the accuracy.
    if (latest.words_per_minute) {
        line += speed_text(report, *latest.words_per_minute) + " words per minute, ";
    } else if (races(report)) {
        line += format("score %.0f, ", static_cast<double>(latest.score));
    }
    line += "accuracy " + accuracy_text(latest.accuracy) + ", " + moment_of(latest.time);
    return line + (latest.short_record ? " *" : "");
}

}  // namespace

void write_chart(std::string& out, const Report& report, const TextPen& pen) {
    const auto& sessions = report.history.latest;
    out += pen.paint(sgr::heading,
                     "Speed and accuracy, the last " +
                         sessions_text(report, static_cast<std::int64_t>(sessions.size()))) +
           "\n";
    out += chart_axis(report) + "\n";
    // The rows keep the history's order, so the session told of in the latest line is the bottom
    // row.
    for (const ChartSession& session : sessions) {
        out += chart_row(report, pen, session) + "\n";
    }
    write_chart_notes(out, report, pen);
    out += best_speed_line(report) + "\n" + best_accuracy_line(report) + "\n" +
           latest_line(report) + "\n";
}

}  // namespace progress
