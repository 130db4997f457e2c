// The text report, section by section. Every line fits in 80 columns.
#include "progress/report/report_text.h"

#include <algorithm>

#include "keyboard/system_layout.h"
#include "progress/report/chart_text.h"
#include "progress/report/focus_text.h"
#include "progress/report/keyboard_picture.h"
#include "progress/report/speed_text.h"
#include "progress/report/text_figures.h"
#include "progress/report/text_pen.h"
#include "progress/report/trend_text.h"

namespace progress {

namespace {

// Builds the report by appending section after section to one string, in the order that
// render_text fixes. The figures come ready from the Report; the writers here lay them out through
// a TextPen that carries the style. Blanks at line ends are removed once, after the last section,
// so the writers can pad their columns freely. A history without sessions, or without latest ones,
// gives a single line instead of the sections.
constexpr int finger_bar_width = 20;

// The error map.

Heat heat_of_key(const Report& report, const keyboard::LayoutKey& key) {
    // Reads by position, so report.keys must have been built for the same layout as
    // report.keyboard and still be in table order.
    return heat_of(report.keys[key_index(report.keyboard.layout, key)].errors);
}

void write_heat_map(std::string& out, const Report& report, const TextPen& pen) {
    out += keyboard_picture(pen, report.keyboard.layout, [&](const keyboard::LayoutKey& key) {
        return heat_of_key(report, key);
    });
    // The texts restate the bounds 2, 5 and 10 of heat_of, from good to bad; a bound changed there
    // must be changed here too.
    out += shade_legend(pen, {"under 2%", "2% to 5%", "5% to 10%", "10% or more"},
                        "no shade: not typed");
}

void write_worst_keys(std::string& out, const Report& report, const TextPen& pen) {
    // The list is empty when no key was typed often enough, and also when the keys that were have
    // no wrong ones.
    if (report.worst_keys.empty()) {
        out += format("Worst keys: none among the keys typed %d times or more.\n",
                      static_cast<int>(worst_key_least_typed));
        return;
    }
    out += format("Worst keys, of those typed %d times or more:\n",
                  static_cast<int>(worst_key_least_typed));
    for (const KeyRate& key : report.worst_keys) {
        // The rate is read without a check, which holds because worst_of admits only keys with a
        // typed count above zero.
        out += "  " + pad(key_label(pen, key_character(*key.key)), 6) +
               format("%6.2f%%   %s wrong of %s\n", *key.errors.rate(),
                      count_text(key.errors.wrong).c_str(), count_text(key.errors.typed).c_str());
    }
}

void write_fingers(std::string& out, const Report& report, const TextPen& pen) {
    double top = 0;
    for (const FingerRate& finger : report.fingers) {
        // The highest finger rate is needed before the first bar is drawn, hence a loop of its
        // own. The bars thus compare the fingers with each other and not with 100 %; the top stays
        // 0 when no finger has a wrong key.
        top = std::max(top, finger.errors.rate().value_or(0));
    }
    out += "Error rate per finger, as the finger guides place them:\n";
    for (const FingerRate& finger : report.fingers) {
        std::string line = "  " +
                           pad(keyboard::finger_name(report.keyboard.layout, finger.finger), 10) +
                           pad(std::string(keyboard::finger_place(finger.finger)), 21);
        const std::optional<double> rate = finger.errors.rate();
        // A finger with nothing typed shows a dash, which keeps it apart from one typed without
        // errors, shown as 0.00%.
        if (!rate) {
            out += line + "     -\n";
            continue;
        }
        // Indent, name, place and rate take 42 columns and a full bar 20 more; after the two
        // blanks that follow, 16 of the 80 are left for the counts.
        line += format("%6.2f%%  ", *rate) +
                pen.bar(*rate, top, finger_bar_width, pen.heat_bar_colour(heat_of(finger.errors)));
        out += line + "  " + count_text(finger.errors.wrong) + " of " +
               count_text(finger.errors.typed) + "\n";
    }
}

// Which layout the pictures and the fingers are in, and why that one.
std::string keyboard_line(const ReportKeyboard& keyboard) {
    const std::string name(keyboard::layout_name(keyboard.layout));
    switch (keyboard.source) {
        case LayoutSource::option:
            return "Keyboard: " + name + " (from --layout)\n";
        case LayoutSource::system:
            return "Keyboard: " + name + " (the system's keyboard, " +
                   std::string(keyboard::system_keyboard_file) + ")\n";
        case LayoutSource::default_layout:
            break;
    }
    // Reached for default_layout, the one source that leaves the switch without returning.
    return "Keyboard: " + name + " (the default)\n";
}

void write_keys(std::string& out, const Report& report, const TextPen& pen) {
    out += pen.paint(sgr::heading, "Keys: error rate over the last 30 days, since " +
                                       date_of(report.history.keys_since)) +
           "\n";
    // The heading is already written, so the section still appears with its date; the maps, worst
    // keys and fingers are left out together.
    if (!report.keys_typed()) {
        out += "No key typed in the last 30 days.\n";
        return;
    }
    out += keyboard_line(report.keyboard);
    write_heat_map(out, report, pen);
    out += "\n";
    write_speed_map(out, report, pen);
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
    // Takes the first entry that matches both level and skill level; a pair without a score gives
    // a dash, so the table's columns stay filled.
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
        // Gives one row per level, as score_cell gathers the skill levels itself. This needs
        // entries of the same level to stand next to each other, and levels above 0, since
        // previous starts at 0. Entries for levels 1, 1 and 2 make two rows.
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
        // For a line of blanks only, or an empty one, find_last_not_of returns npos, and adding 1
        // wraps it to 0, so nothing is appended.
        out.append(line.substr(0, line.find_last_not_of(' ') + 1));
        // A last line without a line break is copied without adding one; a text that ends in a
        // break leaves through the loop's condition instead.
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
        date_of(report.history.first_time) + "\n";
    write_streak(out, report);
    out += "\n";
    write_chart(out, report, pen);
    out += "\n";
    write_trend(out, report, pen);
    out += "\n";
    write_keys(out, report, pen);
    out += "\n";
    write_focus_keys(out, report, pen);
    out += "\n";
    write_confusions(out, report, pen);
    // The separating blank line belongs inside the condition; otherwise a report without scores
    // would end in an empty line.
    if (races(report)) {
        out += "\n";
        write_best_scores(out, report, pen);
    }
    return without_trailing_blanks(out);
}

}  // namespace progress
