// The text report, section by section. Every line fits in 80 columns.
#include "progress/report/report_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "progress/report/text_pen.h"

namespace progress {

namespace {

constexpr int bar_width_races = 24;
constexpr int bar_width_sessions = 28;
constexpr int strip_width = 20;
constexpr int finger_bar_width = 20;
constexpr double lowest_speed_scale = 10;

bool races(const Report& report) {
    return report.history.program == Program::quilldrift;
}

// "1 race", "41 races"; "1 session", "3 sessions".
std::string sessions_text(const Report& report, std::int64_t count) {
    const std::string word = races(report) ? "race" : "session";
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// A count in at most six characters, so that "N of M" keeps a finger's
// line within 80 columns: up to 999999 in full, larger ones in millions
// and beyond with three figures ("1.23M", "45.6G", "9.01P").
std::string count_text(std::int64_t count) {
    if (count < 1'000'000) {
        return std::to_string(count);
    }
    constexpr std::array<char, 4> units = {'M', 'G', 'T', 'P'};
    double value = static_cast<double>(count) / 1e6;
    std::size_t unit = 0;
    while (value >= 999.5 && unit + 1 < units.size()) {
        value /= 1000;
        ++unit;
    }
    const char* pattern = value < 9.995 ? "%.2f%c" : value < 99.95 ? "%.1f%c" : "%.0f%c";
    return format(pattern, value, units[unit]);
}

std::string speed_text(const Report& report, float words_per_minute) {
    return format(races(report) ? "%.0f" : "%.2f", static_cast<double>(words_per_minute));
}

std::string accuracy_text(std::optional<float> accuracy) {
    return accuracy ? format("%.2f%%", static_cast<double>(*accuracy)) : "-";
}

// "Beginning", as the game's menu names it.
std::string skill_level_title(SkillLevel level) {
    std::string title(skill_level_name(level));
    title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
    return title;
}

std::string key_label(const TextPen& pen, unsigned char character) {
    return character == ' ' ? "space" : pen.character(character);
}

// A character as the confusions name it: `e`, space, a function key; in
// ASCII a character beyond it by its code, as its look-alike could be
// taken for another (é for e).
std::string named(const TextPen& pen, unsigned char character) {
    if (character == key_without_character) {
        return "a function key";
    }
    if (character == ' ') {
        return "space";
    }
    if (!pen.utf8() && (character < 32 || character > 126)) {
        return format("character %d", int{character});
    }
    return "`" + pen.character(character) + "`";
}

// The chart.

// The lowest accuracy the strip shows: 80 %, or lower in tens when a
// session fell below it.
int strip_low(const std::vector<ChartSession>& sessions) {
    int low = 80;
    for (const ChartSession& session : sessions) {
        if (session.accuracy && *session.accuracy < static_cast<float>(low)) {
            low = std::max(0, static_cast<int>(std::floor(*session.accuracy / 10)) * 10);
        }
    }
    return std::min(low, 90);
}

double speed_top(const std::vector<ChartSession>& sessions) {
    double top = lowest_speed_scale;
    for (const ChartSession& session : sessions) {
        top = std::max(top, static_cast<double>(session.words_per_minute.value_or(0)));
    }
    return top;
}

int bar_width(const Report& report) {
    return races(report) ? bar_width_races : bar_width_sessions;
}

std::string speed_cells(const Report& report, const TextPen& pen, const ChartSession& session,
                        double top) {
    const int width = bar_width(report);
    if (!session.words_per_minute && !races(report)) {  // a speed that could not be read
        return std::string(static_cast<std::size_t>(width + 1), ' ') + format("%6s", "-");
    }
    if (!session.words_per_minute) {
        const std::string score = pad(format("score %.0f", static_cast<double>(session.score)),
                                      static_cast<std::size_t>(width + 7));
        return pen.paint(sgr::faint, score);
    }
    const float speed = *session.words_per_minute;
    return pen.bar(speed, top, width, sgr::bar) + " " +
           format("%6s", speed_text(report, speed).c_str());
}

std::string race_label(const ChartSession& session) {
    return format("%c%-3d", session.race_kind == RaceKind::words ? 'W' : 'L', session.level);
}

std::string chart_row(const Report& report, const TextPen& pen, const ChartSession& session,
                      double top, int low) {
    std::string row = axis_time_of(session.time) + "  ";
    if (races(report)) {
        row += race_label(session);
    }
    row += speed_cells(report, pen, session, top) + "  " +
           pen.strip(session.accuracy, low, strip_width) + " " +
           format("%7s", accuracy_text(session.accuracy).c_str());
    return row;
}

std::string chart_axis(const Report& report, int low) {
    const std::string speed =
        pad("words per minute", static_cast<std::size_t>(bar_width(report) + 7));
    const std::string low_label = std::to_string(low) + "%";
    return std::string(races(report) ? 17 : 13, ' ') + speed + "  " +
           pad(low_label, strip_width - 4) + "100%";
}

std::string best_speed_line(const Report& report) {
    const auto& best = report.history.best_speed;
    if (!best) {
        return "Best speed:    no word race yet";
    }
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
        return "Best accuracy: no key typed yet";
    }
    return "Best accuracy: " + accuracy_text(best->accuracy) + ", " + date_of(best->time);
}

std::string latest_line(const Report& report) {
    const ChartSession& latest = report.history.latest.back();
    std::string line = "Latest:        ";
    if (races(report)) {
        line += format("%c%d, ", latest.race_kind == RaceKind::words ? 'W' : 'L', latest.level);
    }
    if (latest.words_per_minute) {
        line += speed_text(report, *latest.words_per_minute) + " words per minute, ";
    } else if (races(report)) {
        line += format("score %.0f, ", static_cast<double>(latest.score));
    }
    return line + "accuracy " + accuracy_text(latest.accuracy) + ", " + moment_of(latest.time);
}

void write_chart(std::string& out, const Report& report, const TextPen& pen) {
    const auto& sessions = report.history.latest;
    const int low = strip_low(sessions);
    const double top = speed_top(sessions);
    out += pen.paint(sgr::heading,
                     "Speed and accuracy, the last " +
                         sessions_text(report, static_cast<std::int64_t>(sessions.size()))) +
           "\n";
    out += chart_axis(report, low) + "\n";
    for (const ChartSession& session : sessions) {
        out += chart_row(report, pen, session, top, low) + "\n";
    }
    if (races(report)) {
        out += "(W: word race, L: letter race, and the level)\n";
    }
    out += best_speed_line(report) + "\n" + best_accuracy_line(report) + "\n" +
           latest_line(report) + "\n";
}

// The heat map.

constexpr std::array<int, keyboard_rows> row_indents = {0, 2, 3, 5, 16};
constexpr std::size_t space_bar_width = 23;

std::string key_cap(const TextPen& pen, const KeyRate& key) {
    const Heat heat = heat_of(key.errors);
    if (key.key->plain == ' ') {
        if (pen.colour()) {
            return pen.paint(pen.heat_colour(heat), pad("         space", space_bar_width));
        }
        std::string side;
        for (int i = 0; i < 9; ++i) {
            side += pen.heat_glyph(heat);
        }
        return side + "space" + side;
    }
    const std::string label = pen.character(static_cast<unsigned char>(key.key->plain));
    if (pen.colour()) {
        return pen.paint(pen.heat_colour(heat), " " + label + " ");
    }
    return label + pen.heat_glyph(heat) + pen.heat_glyph(heat);
}

std::string heat_legend(const TextPen& pen) {
    constexpr std::array<std::string_view, 4> texts = {"under 2%", "2% to 5%", "5% to 10%",
                                                       "10% or more"};
    std::string line = " ";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto heat = static_cast<Heat>(i + 1);
        const std::string swatch = pen.colour() ? pen.paint(pen.heat_colour(heat), "  ")
                                                : pen.heat_glyph(heat) + pen.heat_glyph(heat);
        line += " " + swatch + " " + std::string(texts[i]) + " ";
    }
    return line + (pen.colour() ? " dim: not typed" : " no shade: not typed");
}

void write_heat_map(std::string& out, const Report& report, const TextPen& pen) {
    for (int row = 0; row < keyboard_rows; ++row) {
        std::string line(static_cast<std::size_t>(row_indents[static_cast<std::size_t>(row)]), ' ');
        for (const KeyRate& key : report.keys) {
            if (key.key->row == row) {
                line += "  " + key_cap(pen, key);
            }
        }
        out += line + "\n";
    }
    out += heat_legend(pen) + "\n";
}

void write_worst_keys(std::string& out, const Report& report, const TextPen& pen) {
    if (report.worst_keys.empty()) {
        out += "Worst keys: none, no key was typed wrong.\n";
        return;
    }
    out += "Worst keys:\n";
    for (const KeyRate& key : report.worst_keys) {
        out += "  " + pad(key_label(pen, static_cast<unsigned char>(key.key->plain)), 6) +
               format("%6.2f%%   %s wrong of %s\n", *key.errors.rate(),
                      count_text(key.errors.wrong).c_str(), count_text(key.errors.typed).c_str());
    }
}

void write_fingers(std::string& out, const Report& report, const TextPen& pen) {
    double top = 0;
    for (const FingerRate& finger : report.fingers) {
        top = std::max(top, finger.errors.rate().value_or(0));
    }
    out += "Error rate per finger, as the finger guides place them:\n";
    for (const FingerRate& finger : report.fingers) {
        std::string line =
            "  " + pad(finger_name(finger.finger), 10) + pad(finger_place(finger.finger), 21);
        const std::optional<double> rate = finger.errors.rate();
        if (!rate) {
            out += line + "     -\n";
            continue;
        }
        line += format("%6.2f%%  ", *rate) +
                pen.bar(*rate, top, finger_bar_width, pen.heat_bar_colour(heat_of(finger.errors)));
        out += line + "  " + count_text(finger.errors.wrong) + " of " +
               count_text(finger.errors.typed) + "\n";
    }
}

void write_keys(std::string& out, const Report& report, const TextPen& pen) {
    out += pen.paint(sgr::heading, "Keys: error rate over the last 30 days, since " +
                                       date_of(report.history.keys_since)) +
           "\n";
    if (!report.keys_typed()) {
        out += "No key typed in the last 30 days.\n";
        return;
    }
    write_heat_map(out, report, pen);
    out += "\n";
    write_worst_keys(out, report, pen);
    out += "\n";
    write_fingers(out, report, pen);
}

void write_confusions(std::string& out, const Report& report, const TextPen& pen) {
    out += pen.paint(sgr::heading, "Most frequent confusions, the last 30 days") + "\n";
    if (report.confusions.empty()) {
        out += "  none\n";
        return;
    }
    for (const Confusion& confusion : report.confusions) {
        out += "  typed " + named(pen, confusion.typed) + " for " +
               named(pen, *confusion.expected) + ": " + count_text(confusion.times) +
               (confusion.times == 1 ? " time\n" : " times\n");
    }
}

std::string score_cell(const Report& report, int level, SkillLevel skill_level) {
    for (const BestScore& best : report.history.best_scores) {
        if (best.level == level && best.skill_level == skill_level) {
            return format("%.0f", static_cast<double>(best.score));
        }
    }
    return "-";
}

void write_best_scores(std::string& out, const Report& report, const TextPen& pen) {
    out += pen.paint(sgr::heading, "Best score by level and skill level") + "\n";
    out += "  level     Beginning  Intermediate      Advanced\n";
    int previous = 0;
    for (const BestScore& best : report.history.best_scores) {
        if (best.level == previous) {
            continue;
        }
        previous = best.level;
        out += format("  %5d  %12s  %12s  %12s\n", best.level,
                      score_cell(report, best.level, SkillLevel::beginning).c_str(),
                      score_cell(report, best.level, SkillLevel::intermediate).c_str(),
                      score_cell(report, best.level, SkillLevel::advanced).c_str());
    }
    out += format("Highest level reached: %d\n", report.history.highest_level);
}

// Blanks at the ends of lines (keys not typed, in plain text) are dropped.
std::string without_trailing_blanks(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line(text.data() + start,
                                    (end == std::string::npos ? text.size() : end) - start);
        out.append(line.substr(0, line.find_last_not_of(' ') + 1));
        if (end == std::string::npos) {
            break;
        }
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace

std::string empty_report_line(Program program) {
    return "No progress recorded yet for " + std::string(program_name(program)) + ".\n";
}

std::string render_text(const Report& report, TextStyle style) {
    if (report.history.sessions == 0 || report.history.latest.empty()) {
        return empty_report_line(report.history.program);
    }
    const TextPen pen(style);
    std::string out =
        pen.paint(sgr::heading, std::string(program_name(report.history.program)) + " progress") +
        ": " + sessions_text(report, report.history.sessions) + " since " +
        date_of(report.history.first_time) + "\n\n";
    write_chart(out, report, pen);
    out += "\n";
    write_keys(out, report, pen);
    out += "\n";
    write_confusions(out, report, pen);
    if (races(report)) {
        out += "\n";
        write_best_scores(out, report, pen);
    }
    return without_trailing_blanks(out);
}

}  // namespace progress
