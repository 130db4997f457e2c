// The closing screen.
#include "practice/closing_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "practice/key_reader.h"
#include "practice/layout.h"
#include "practice/practice_file.h"
#include "practice/session_record.h"

namespace practice {

namespace {

using console::normal_colours;

struct PlacedText {
    int row;
    int column;
    std::string_view text;
};

// The closing message keeps left of the figure (columns 64 to 72 of rows 7
// to 11) and of the exit hint (from column 55 on rows 18 and 19).
constexpr std::array<PlacedText, 11> closing_message{{
    {4, 6, "Thank you for using KEYHAVEN.  We would be glad to hear how it"},
    {5, 1, "helped you, so please write to the team that made it with your ideas."},
    {8, 11, "Practise a little every day; short sessions work."},
    {9, 11, "Put accuracy first: speed comes once you are sure."},
    {10, 11, "Rest your fingers on the home row between words."},
    {11, 11, "Keep your eyes on the practice line, not the keys."},
    {12, 11, "Sit up straight and let your wrists stay relaxed."},
    {15, 21, "Happy typing,"},
    {17, 21, "The KEYHAVEN team"},
    {18, 21, "makers of typing tutors"},
    {19, 21, "for home and school"},
}};

constexpr std::array<PlacedText, 5> figure_lines{{
    {8, 67, "\\"},
    {8, 69, "/"},
    {9, 66, "-- --"},
    {10, 67, "/"},
    {10, 69, "\\"},
}};

constexpr std::array<PlacedText, 6> figure_stars{{
    {7, 66, "*"},
    {7, 70, "*"},
    {9, 64, "*"},
    {9, 72, "*"},
    {11, 66, "*"},
    {11, 70, "*"},
}};

// The first line end moves the print position from row 23 to row 24, the
// other twenty scroll; with the one of the program end the panel reaches
// rows 1 and 2.
constexpr int closing_line_ends = 21;

void write_all(console::Console& console, const auto& texts) {
    for (const PlacedText& placed : texts) {
        console.write_at(placed.row, placed.column, placed.text);
    }
}

// Rows 2 to 21 go; the title row and the statistics panel stay. The
// practice line and the typed line may reach the last column.
void clear_middle(console::Console& console) {
    console.set_colour(normal_colours);
    for (int row = 2; row <= 21; ++row) {
        console.write_at(row, 1, std::string(row_length, ' '));
    }
    console.write_at(practice_line_row, last_column, " ");
    console.write_at(typed_line_row, last_column, " ");
}

void draw_exit_hint(console::Console& console) {
    console.set_colour(normal_colours);
    console.write_at(18, 55, "(To return to DOS,");
    console.write_at(19, 57, "just hit ");
    console.set_colour(console::blinking_reverse_colours);
    console.write(enter_glyph);
    console.set_colour(normal_colours);
    console.write(")");
}

void draw_figure(console::Console& console) {
    console.set_colour(normal_colours);
    write_all(console, figure_lines);
    console.set_colour(console::blinking_bright_colours);
    write_all(console, figure_stars);
}

// Scrolls the panel up to rows 1 and 2 for the screen left behind.
void scroll_panel_to_top(console::Console& console) {
    console.set_colour(normal_colours);
    console.locate(23, 1);
    for (int count = 0; count < closing_line_ends; ++count) {
        console.line_end();
    }
}

}  // namespace

PracticeScreen closing_screen(console::Console& console, ProgramValues& values) {
    close_practice_file(values);
    values.halt_switch = HaltSwitch::off;
    clear_middle(console);
    write_all(console, closing_message);
    draw_exit_hint(console);
    draw_figure(console);
    record_session(console, values);
    if (read_until_enter(console, values) == ReaderOutcome::closing_screen) {
        return PracticeScreen::closing_screen;
    }
    scroll_panel_to_top(console);
    return PracticeScreen::program_end;
}

}  // namespace practice
