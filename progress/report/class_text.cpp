// The class report's table. With logins of up to eight characters every
// line fits in 80 columns; the login column grows up to 12 for longer ones,
// which are cut.
#include "progress/report/class_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "console/utf8.h"
#include "progress/report/text_pen.h"

namespace progress {

namespace {

constexpr std::size_t shortest_login_column = 6;  // "median"
// shown_login cuts to this width, and login_width relies on that to keep the column from growing
// further.
constexpr std::size_t longest_login_column = 12;

enum class Align { right, left };

// One column: its heading, its width and where its text stands. The
// figures stand right of their column, the focus keys left, after a blank.
struct Column {
    std::string_view heading;
    // Counted in terminal columns, with the blank that parts it from the column before.
    std::size_t width;
    Align align = Align::right;
};

// Also the size of Cells. The cells in student_line and median_line are matched to the columns by
// position alone, so a new or moved column must be changed in both of them too.
constexpr std::size_t column_count = 11;
// The widths add up to 72, which with a login column of 8 makes the 80 of a full line. Widening
// one column takes that room from the logins.
constexpr std::array<Column, column_count> columns = {{
    {"sess.", 6},
    {"min", 5},
    {"sess.", 6},
    {"min", 5},
    {"last", 6},
    {"best", 5},
    {"accuracy", 9},
    {"level", 6},
    {"score", 6},
    {"focus keys", 11, Align::left},
    {"streak", 7},
}};

// The line above the headings names groups of columns.
struct Group {
    std::string_view name;
    // How many columns the group spans, taken from the left where the group before it ended.
    std::size_t columns;
};
// The counts must add up to column_count, here 2 + 2 + 2 + 1 + 2 + 2 = 11, as group_line uses them
// to index `columns`. A group without a name leaves its columns blank.
constexpr std::array<Group, 6> groups = {{
    {"this week", 2},
    {"in all", 2},
    {"words/min", 2},
    {"", 1},
    {"quilldrift", 2},
    {"", 2},
}};

using Cells = std::array<std::string, column_count>;

// A whole number, or one with a tenth (a median between two).
std::string figure_text(std::optional<double> value) {
    if (!value) {
        return "-";
    }
    // Rounded before the format is chosen, so that 11.96 becomes 12 and prints as "12", not
    // "12.0"; 12.54 prints as "12.5".
    const double rounded = std::round(*value * 10) / 10;
    return format(rounded == std::floor(rounded) ? "%.0f" : "%.1f", rounded);
}

// Words per minute in whole words, as the game shows them.
std::string speed_text(std::optional<double> value) {
    return value ? format("%.0f", *value) : "-";
}

std::string accuracy_text(std::optional<double> accuracy) {
    return accuracy ? format("%.2f%%", *accuracy) : "-";
}

std::optional<double> optional_double(std::optional<float> value) {
    return value ? std::optional<double>(*value) : std::nullopt;
}

std::string cell(std::string_view text, const Column& column) {
    // The blank in front is part of the width, so the text itself has one column less.
    if (column.align == Align::left) {
        return " " + pad(text, column.width - 1);
    }
    // Terminal columns, not bytes; otherwise a character of several bytes would shift the rest of
    // the line.
    const std::size_t shown = columns_of(text);
    // A text that fills its column or is too wide is not cut but still gets one blank. "12345" in
    // a column of 5 takes 6 and moves the rest of its line by one, yet never runs into its
    // neighbour.
    return std::string(shown < column.width ? column.width - shown : 1, ' ') + std::string(text);
}

std::string line(const std::string& first, const Cells& cells, std::size_t login_width) {
    std::string text = pad(first, login_width);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        text += cell(cells[i], columns[i]);
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text + "\n";
}

std::string shown_login(const std::string& login, console::Charset charset) {
    // Made printable first, as the replacement can change the width: the cut must be measured on
    // what is shown.
    const std::string shown = shown_text(login, charset);
    if (columns_of(shown) <= longest_login_column) {
        return shown;
    }
    std::string cut;
    // Stops at 9 columns to leave room for the three dots: a login "abcdefghijklm" of 13 becomes
    // "abcdefghi...". The text is known to be wider than that, so `at` stays inside it.
    for (std::size_t at = 0; columns_of(cut) < longest_login_column - 3; ++at) {
        cut += shown[at];
        // Takes the remaining bytes of the character along, so that the cut never falls inside
        // one.
        while (at + 1 < shown.size() && console::utf8_continuation(shown[at + 1])) {
            cut += shown[++at];
        }
    }
    return cut + "...";
}

std::size_t login_width(const ClassReport& report, console::Charset charset) {
    std::size_t width = shortest_login_column;
    for (const StudentRow& row : report.rows) {
        // Measured on the cut form, the same one student_line prints.
        width = std::max(width, columns_of(shown_login(row.login, charset)));
    }
    return width;
}

// Each group's name stands right of the columns it spans.
std::string group_line(std::size_t login_width) {
    std::size_t first = 0;
    std::string text(login_width, ' ');
    for (const Group& group : groups) {
        std::size_t width = 0;
        for (std::size_t i = first; i < first + group.columns; ++i) {
            width += columns[i].width;
        }
        // A column made up for the group, as wide as all of its own. "this week" spans 6 + 5 = 11
        // columns, so its 9 letters stand after two blanks.
        text += cell(group.name, Column{"", width});
        first += group.columns;
    }
    // The last group has no name, so the line would otherwise end in blanks.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text + "\n";
}

std::string heading_line(std::size_t login_width) {
    Cells cells;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        cells[i] = std::string(columns[i].heading);
    }
    // Goes through line() like the rows, so each heading is aligned the way its figures are.
    return line("login", cells, login_width);
}

// The space bar's sign among the focus keys.
std::string_view space_sign(console::Charset charset) {
    // A plain space would be lost among the blanks that part the keys.
    return charset == console::Charset::utf8 ? "\u2423" : "sp";
}

// The focus keys one by one, a blank between them: "e q ; \u2423".
std::string focus_keys_text(std::string_view keys, console::Charset charset) {
    std::string text;
    while (!keys.empty()) {
        const auto decoded = console::first_utf8_character(keys);
        // A byte that begins no valid character is taken alone, so each turn removes something and
        // the loop ends.
        const std::size_t length = decoded ? decoded->length : 1;
        const std::string_view key = keys.substr(0, length);
        text += (text.empty() ? "" : " ") +
                (key == " " ? std::string(space_sign(charset)) : shown_text(key, charset));
        keys.remove_prefix(length);
    }
    return text;
}

// The lambdas are generic because the figures come as integers, floats and doubles. A missing one
// becomes "-", which keeps its cell filled and the later ones in place.
std::string student_line(const StudentRow& row, std::size_t width, console::Charset charset) {
    const auto number = [](auto value) { return figure_text(static_cast<double>(value)); };
    const auto optional = [](auto value) {
        return value ? figure_text(static_cast<double>(*value)) : std::string("-");
    };
    return line(
        shown_login(row.login, charset),
        {number(row.sessions_this_week), number(row.minutes_this_week), number(row.sessions),
         number(row.minutes), speed_text(optional_double(row.latest_words_per_minute)),
         speed_text(optional_double(row.best_words_per_minute)), accuracy_text(row.accuracy),
         optional(row.highest_level), optional(row.best_score),
         row.focus_keys ? focus_keys_text(*row.focus_keys, charset) : "-", number(row.streak_days)},
        width);
}

// The focus keys have no median, so their cell is empty; it must still be there to keep the streak
// in its own column.
std::string median_line(const ClassMedians& m, std::size_t width) {
    return line(
        "median",
        {figure_text(m.sessions_this_week), figure_text(m.minutes_this_week),
         figure_text(m.sessions), figure_text(m.minutes), speed_text(m.latest_words_per_minute),
         speed_text(m.best_words_per_minute), accuracy_text(m.accuracy),
         figure_text(m.highest_level), figure_text(m.best_score), "", figure_text(m.streak_days)},
        width);
}

std::string column_key(console::Charset charset) {
    return "sess.: races and practice sessions; min: minutes of typing, a race counted as\n"
           "its 30 seconds; words/min: of the last race or session, and the best;\n"
           "accuracy: of every key typed; quilldrift: the highest level and the best score\n"
           "on it; focus keys: the keys that --adapt would practise most (" +
           std::string(space_sign(charset)) +
           ": the space\n"
           "bar); streak: days in a row with practice, up to today.\n";
}

std::string students_text(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " student" : " students");
}

std::string unreadable_line(std::int64_t count) {
    return count == 1 ? "1 student's file could not be read\n"
                      : std::to_string(count) + " students' files could not be read\n";
}

}  // namespace

// Goes character by character, so one that does not fit gives a single "?" whatever its length: in
// ASCII, a two-byte letter becomes one "?". Bytes that are no UTF-8 are replaced one at a time.
std::string shown_text(std::string_view text, console::Charset charset) {
    std::string shown;
    while (!text.empty()) {
        const std::optional<console::Utf8Decoded> decoded = console::first_utf8_character(text);
        const std::size_t length = decoded ? decoded->length : 1;
        const bool fit = decoded && !console::is_control(decoded->code_point) &&
                         (charset == console::Charset::utf8 || decoded->code_point < 0x80);
        shown += fit ? std::string(text.substr(0, length)) : "?";
        text.remove_prefix(length);
    }
    return shown;
}

std::string render_class_text(const ClassReport& report, TextStyle style) {
    const console::Charset charset = style.charset;
    std::string text = "Class " + shown_text(report.folder, charset) + ": " +
                       students_text(report.rows.size()) + ", this week since Monday " +
                       date_of(report.week_start) + "\n";
    // A class without rows gets neither table nor key, but the count of unreadable files below
    // still appears, and may then explain why.
    if (!report.rows.empty()) {
        // Worked out once and handed to each line of the table; they align only because they share
        // it.
        const std::size_t width = login_width(report, charset);
        text += "\n" + group_line(width) + heading_line(width);
        for (const StudentRow& row : report.rows) {
            text += student_line(row, width, charset);
        }
        text += median_line(report.medians, width) + "\n" + column_key(charset);
    }
    if (report.unreadable_files > 0) {
        text += unreadable_line(report.unreadable_files);
    }
    return text;
}

}  // namespace progress
