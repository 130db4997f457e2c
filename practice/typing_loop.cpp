// The typing loop of the practice stage.
#include "practice/typing_loop.h"

#include "practice/adapted_practice.h"
#include "practice/key_reader.h"
#include "practice/layout.h"
#include "practice/practice_file.h"
#include "practice/session_record.h"
#include "practice/statistics.h"

namespace practice {

namespace {

constexpr int heading_row = 12;
constexpr int heading_column = 21;
// A longer line is cut to this length: a line of 80 characters starts in
// column 1 (41 - 80 / 2) and fills its row. Its last character can still
// not be typed, as the typing marker after it would stand in column 81;
// the keys stop once the marker stands in column 80.
constexpr std::size_t longest_line = 80;
constexpr int centre_column = 41;

enum class LineEnd { enter, closing_screen };

// What one line needs while it is typed. Position counts from 1.
struct TypedLine {
    std::string text;
    int first_column = 1;
    int position = 1;
    bool in_word = false;

    int column() const { return first_column + position - 1; }
    // The character the next key is compared with; 0 past the end.
    char expected() const {
        const auto index = static_cast<std::size_t>(position - 1);
        return index < text.size() ? text[index] : '\0';
    }
};

void blank_row(console::Console& console, int row) {
    console.write_at(row, 1, std::string(row_length, ' '));
}

// The rows of the line and the typed line, the last column included.
void blank_typing_row(console::Console& console, int row) {
    blank_row(console, row);
    console.write_at(row, last_column, " ");
}

// Characters below 32 in the line are written as they are, so the screen
// draws their code-page-437 glyphs; no key can match them.
TypedLine show_line(console::Console& console, std::string text) {
    if (text.size() > longest_line) {
        text.resize(longest_line);
    }
    TypedLine line{std::move(text), 0, 1, false};
    line.first_column = first_column(line.text);
    console.set_colour(console::bright_colours);
    blank_typing_row(console, practice_line_row);
    console.write_at(practice_line_row, line.first_column, line.text);
    blank_typing_row(console, typed_line_row);
    console.write_at(typed_line_row, line.first_column, typing_marker);
    return line;
}

// A wrong key is shown as typed, blinking, and costs an error and a beep.
void echo_key(console::Console& console, ProgramValues& values, const TypedLine& line, char key) {
    const char expected = line.expected();
    if (expected != '\0' && key == expected) {
        console.set_colour(console::bright_colours);
        console.write_at(typed_line_row, line.column(), std::string(1, key));
        return;
    }
    console.set_colour(console::blinking_reverse_colours);
    console.write_at(typed_line_row, line.column(), std::string(1, key));
    values.error_total += 1;
    write_error_total(console, values);
    console.beep();
}

// A word is counted when the key that stands on its first letter or digit
// is typed, right or wrong.
void count_word(ProgramValues& values, TypedLine& line) {
    if (!is_word_character(line.expected())) {
        line.in_word = false;
    } else if (!line.in_word) {
        line.in_word = true;
        values.word_total += 1;
    }
}

// Once the typing marker stands in the last column there is no room to
// echo another key, so further keys of the line are ignored uncounted.
void key_step(console::Console& console, ProgramValues& values, TypedLine& line,
              const KeyReading& reading) {
    if (line.column() >= last_column) {
        return;
    }
    const char key = reading.key;
    tally_key(values.key_tally, line.expected(), key, reading.time_to_type);
    echo_key(console, values, line, key);
    console.set_colour(console::bright_colours);
    console.write_at(typed_line_row, line.column() + 1, typing_marker);
    values.keystroke_total += 1;
    write_keystroke_total(console, values);
    count_word(values, line);
    line.position += 1;
}

LineEnd type_line(console::Console& console, ProgramValues& values, TypedLine& line) {
    for (;;) {
        const KeyReading reading = read_key(console, values);
        if (reading.closing_screen_follows()) {
            return LineEnd::closing_screen;
        }
        if (reading.is_enter()) {
            return LineEnd::enter;
        }
        key_step(console, values, line, reading);
    }
}

void start_practice(console::Console& console, ProgramValues& values) {
    console.set_colour(console::normal_colours);
    blank_row(console, go_on_row);
    console.write_at(heading_row, heading_column, "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:");
    values.time_base = clock_time_of(console.clock_text());
}

// The program ends in order when the practice file gives out: with the
// missing-file messages when it holds no line at all, with a message of
// its own when it can no longer be opened.
PracticeScreen end_for_file(console::Console& console, ProgramValues& values, LineOutcome outcome) {
    if (outcome == LineOutcome::no_lines) {
        show_missing_file_messages(console, values);
    } else {
        show_unreadable_file_messages(console, values);
    }
    return PracticeScreen::program_end;
}

}  // namespace

int first_column(const std::string& practice_line) {
    return centre_column - static_cast<int>(practice_line.size() / 2);
}

PracticeScreen practice_stage(console::Console& console, ProgramValues& values) {
    start_practice(console, values);
    if (!open_for_practice(console, values)) {
        return end_for_file(console, values, LineOutcome::unreadable);
    }
    if (!values.focus_keys.empty() && !values.adapted_lines) {
        values.adapted_lines.emplace(values.focus_keys);
    }
    for (;;) {
        PracticeLine next = values.adapted_lines ? next_adapted_line(console, values)
                                                 : next_practice_line(console, values);
        if (next.outcome != LineOutcome::line) {
            return end_for_file(console, values, next.outcome);
        }
        TypedLine line = show_line(console, std::move(next.text));
        if (type_line(console, values, line) == LineEnd::closing_screen) {
            return PracticeScreen::closing_screen;
        }
        update_statistics(console, values);
    }
}

}  // namespace practice
