// The statistics of a run and their fields in the panel.
#include "practice/statistics.h"

#include "console/numbers.h"
#include "practice/layout.h"

namespace practice {

namespace {
constexpr float seconds_per_minute = 60;

void write_field(console::Console& console, int row, int column, const std::string& field) {
    console.set_colour(console::reverse_colours);
    console.write_at(row, column, field);
}
}  // namespace

float accuracy_of(float keystroke_total, float error_total, float previous) {
    if (keystroke_total == 0) {
        return previous;
    }
    return (keystroke_total - error_total) * 100 / keystroke_total;
}

float words_per_minute(float word_total, float typing_seconds, float previous) {
    if (typing_seconds <= 0) {
        return previous;
    }
    return word_total / (typing_seconds / seconds_per_minute);
}

bool is_word_character(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9');
}

void write_keystroke_total(console::Console& console, float keystroke_total) {
    write_field(console, panel_first_row, total_column, console::whole_field(keystroke_total));
}

void write_error_total(console::Console& console, float error_total) {
    write_field(console, panel_second_row, total_column, console::whole_field(error_total));
}

void update_statistics(console::Console& console, ProgramValues& values) {
    write_field(console, date_row, date_column, console.date_text());
    values.accuracy = accuracy_of(values.keystroke_total, values.error_total, values.accuracy);
    write_field(console, panel_first_row, rate_column, console::decimal_field(values.accuracy));
    const float seconds = typing_seconds(values.time_base, clock_time_of(console.clock_text()));
    values.words_per_minute = words_per_minute(values.word_total, seconds, values.words_per_minute);
    write_field(console, panel_second_row, rate_column,
                console::decimal_field(values.words_per_minute));
}

}  // namespace practice
