// The statistics of a run and their fields in the panel.
#include "practice/statistics.h"

#include "console/numbers.h"
#include "practice/layout.h"
#include "practice/session_record.h"

namespace practice {

namespace {
constexpr float seconds_per_minute = 60;

struct FieldPlace {
    int row;
    int column;
};

constexpr FieldPlace place_of(PanelField field) {
    switch (field) {
        case PanelField::keystroke_total:
            return {panel_first_row, total_column};
        case PanelField::error_total:
            return {panel_second_row, total_column};
        case PanelField::accuracy:
            return {panel_first_row, rate_column};
        case PanelField::words_per_minute:
            break;
    }
    return {panel_second_row, rate_column};
}

// A value too large for its field ("%2340.00") widens it, so the columns
// the last write took are blanked first, or a shorter value would leave
// the end of the longer one standing after it.
void write_field(console::Console& console, ProgramValues& values, PanelField field,
                 const std::string& text) {
    std::size_t& last_width = values.panel_field_widths[static_cast<std::size_t>(field)];
    const FieldPlace place = place_of(field);
    console.set_colour(console::reverse_colours);
    console.write_at(place.row, place.column, text);
    if (last_width > text.size()) {
        console.write(std::string(last_width - text.size(), ' '));
    }
    last_width = text.size();
}

void write_date(console::Console& console) {
    console.set_colour(console::reverse_colours);
    console.write_at(date_row, date_column, console.date_text());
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

// The letters of the PC character set beyond ASCII are the accented Latin
// letters at 128 to 154 and 160 to 165, and the German sharp s at 225: a
// practice line in German or French counts "Köln" or "Grüße" as one word,
// as a learner reads it. The signs between them (cent, pound, the box and
// Greek characters) end a word as punctuation does.
bool is_word_character(char character) {
    const auto code = static_cast<unsigned char>(character);
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
           (code >= '0' && code <= '9') || (code >= 128 && code <= 154) ||
           (code >= 160 && code <= 165) || code == 225;
}

void write_keystroke_total(console::Console& console, ProgramValues& values) {
    write_field(console, values, PanelField::keystroke_total,
                console::whole_field(values.keystroke_total));
}

void write_error_total(console::Console& console, ProgramValues& values) {
    write_field(console, values, PanelField::error_total, console::whole_field(values.error_total));
}

void update_statistics(console::Console& console, ProgramValues& values) {
    write_date(console);
    values.accuracy = accuracy_of(values.keystroke_total, values.error_total, values.accuracy);
    write_field(console, values, PanelField::accuracy, console::decimal_field(values.accuracy));
    values.typing_seconds = typing_seconds(values.time_base, clock_time_of(console.clock_text()));
    values.words_per_minute =
        words_per_minute(values.word_total, values.typing_seconds, values.words_per_minute);
    write_field(console, values, PanelField::words_per_minute,
                console::decimal_field(values.words_per_minute));
    keep_for_interruption(console, values);
}

}  // namespace practice
