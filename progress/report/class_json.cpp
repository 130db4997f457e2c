// The class report's JSON: members in a fixed order, one student per line.
#include "progress/report/class_json.h"

#include <charconv>
#include <cmath>

#include "progress/report/json_text.h"

namespace progress {

namespace {

// The shortest form that reads back as the same value; the figures are
// finite, as they are read (stored_figures.h).
std::string number(std::optional<double> value) {
    // JSON has no form for NaN or infinity, so a value that is not finite becomes null just as a
    // missing one does.
    if (!value || !std::isfinite(*value)) {
        return "null";
    }
    // The shortest form of a double takes at most 24 characters, so the call cannot run out of
    // room and its error code is not looked at.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, *value).ptr;
    // to_chars writes no closing null byte, so the string is built from the two ends.
    return std::string(text, end);
}

std::string number(std::int64_t value) {
    return std::to_string(value);
}

// A figure of the store, single precision, in its own shortest form.
std::string number(std::optional<float> value) {
    // This needs its own overload: 0.1 in single precision, widened to double first, would print
    // as 0.10000000149011612 instead of 0.1.
    if (!value || !std::isfinite(*value)) {
        return "null";
    }
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, *value).ptr;
    return std::string(text, end);
}

std::string rate(std::optional<double> value) {
    // Two decimals at most: 97.4567 becomes 97.46, and 97.5 stays 97.5, as number() adds no zeros.
    return value ? number(std::optional(std::round(*value * 100) / 100)) : "null";
}

// The minutes are wrapped in std::optional to reach the overload for doubles. A bare double would
// convert to std::int64_t instead, and 12.5 minutes would print as 12.
std::string student(const StudentRow& row) {
    return JsonObject()
        .add("login", json_string(row.login))
        .add("sessions_this_week", number(row.sessions_this_week))
        .add("minutes_this_week", number(std::optional(row.minutes_this_week)))
        .add("sessions", number(row.sessions))
        .add("minutes", number(std::optional(row.minutes)))
        .add("latest_words_per_minute", number(row.latest_words_per_minute))
        .add("best_words_per_minute", number(row.best_words_per_minute))
        .add("accuracy", rate(row.accuracy))
        .add("highest_level", row.highest_level ? number(std::int64_t{*row.highest_level}) : "null")
        .add("best_score", number(row.best_score))
        .add("focus_keys", row.focus_keys ? json_string(*row.focus_keys) : "null")
        .add("streak_days", number(row.streak_days))
        .text();
}

// The counts are doubles here, since a median can fall between two rows: 3 prints as 3, and 2.5 as
// 2.5.
std::string medians(const ClassMedians& m) {
    return JsonObject()
        .add("sessions_this_week", number(m.sessions_this_week))
        .add("minutes_this_week", number(m.minutes_this_week))
        .add("sessions", number(m.sessions))
        .add("minutes", number(m.minutes))
        .add("latest_words_per_minute", number(m.latest_words_per_minute))
        .add("best_words_per_minute", number(m.best_words_per_minute))
        .add("accuracy", rate(m.accuracy))
        .add("highest_level", number(m.highest_level))
        .add("best_score", number(m.best_score))
        .add("streak_days", number(m.streak_days))
        .text();
}

std::string students(const std::vector<StudentRow>& rows) {
    if (rows.empty()) {
        return "[]";
    }
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // JSON allows no comma after the last element, so the last row gets only the line break.
        out += "    " + student(rows[i]) + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return out + "  ]";
}

// Only the name is quoted here; `value` must already be JSON text. `last` leaves out the comma
// that would otherwise follow.
std::string member(std::string_view name, const std::string& value, bool last = false) {
    return "  " + json_string(name) + ": " + value + (last ? "\n" : ",\n");
}

}  // namespace

std::string render_class_json(const ClassReport& report) {
    return "{\n" + member("class_folder", json_string(report.folder)) +
           member("week_start", json_string(report.week_start.substr(0, 10))) +
           member("students", students(report.rows)) + member("medians", medians(report.medians)) +
           member("unreadable_files", number(report.unreadable_files), true) + "}\n";
}

}  // namespace progress
