// The title screen and the go-on prompt.
#include "practice/title_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "practice/key_reader.h"
#include "practice/layout.h"

namespace practice {

namespace {

using console::normal_colours;
using console::reverse_colours;

// Background play, so that the error beeps never hold up typing; staccato
// and sixty-fourth notes; no note sounds.
constexpr std::string_view sound_settings = "mb ms l64";

constexpr int go_on_column = 33;

// Each row of the instructions is two texts written one after the other;
// the doubled blanks belong to them.
struct InstructionsRow {
    int row;
    int column;
    std::string_view first;
    std::string_view second;
};

constexpr std::array<InstructionsRow, 5> instructions{{
    {4, 6, "This program  will display  on the screen  lines of", " text  for you to type."},
    {5, 1, "You can't correct mistakes  as you go along,  because that", " won't help you learn"},
    {6, 1, "how not to make them  in the first place.  Just do the best", " you can, and as you"},
    {7, 1, "continue  you will find yourself  making fewer and  fewer", " errors.  And remember"},
    {8, 1, "that when you are just learning to type, accuracy is more", " important than speed."},
}};

void draw_title_row(console::Console& console) {
    console.set_colour(reverse_colours);
    console.write_at(
        1, 1, "KEYHAVEN " + std::string(28, '-') + " Program to help you practice touch-typing");
}

void draw_statistics_panel(console::Console& console, ProgramValues& values) {
    const std::string gap(42, ' ');
    console.set_colour(reverse_colours);
    console.write_at(panel_first_row, 1, "Keystrokes     0" + gap + "Accuracy     100.00 %");
    console.write_at(panel_second_row, 1, "Errors         0" + gap + "Words/Minute   0.00  ");
    values.shown_clock.clear();
    refresh_clock(console, values);
    console.write_at(date_row, date_column, console.date_text());
}

// One "Hit <key> <what>" item of the key help line, the key name reversed.
void write_key_help(console::Console& console, int column, std::string_view key_name,
                    std::string_view what) {
    console.set_colour(normal_colours);
    console.write_at(key_help_row, column, "Hit ");
    console.set_colour(reverse_colours);
    console.write(key_name);
    console.set_colour(normal_colours);
    console.write(what);
}

// The Enter glyph counts as the key name of the first item, so it is
// reversed like "F1" and "ESC"; it blinks only in the waiting prompts.
void draw_key_help_line(console::Console& console) {
    write_key_help(console, 1, enter_glyph, " to go on");
    write_key_help(console, 30, halt_key_name, " to Halt/Restart");
    write_key_help(console, 65, escape_key_name, " to stop");
}

void draw_instructions(console::Console& console) {
    console.set_colour(normal_colours);
    for (const InstructionsRow& line : instructions) {
        console.write_at(line.row, line.column, line.first);
        console.write(line.second);
    }
}

}  // namespace

void write_enter_hint(console::Console& console, int row, int column, console::Colour glyph) {
    console.set_colour(normal_colours);
    console.write_at(row, column, "Hit ");
    console.set_colour(glyph);
    console.write(enter_glyph);
    console.set_colour(normal_colours);
    console.write(" to go on");
}

// The console has no function-key label line, so row 25 stays empty
// without being switched off. The keys include the characters of the PC
// character set from here on, as a practice line may hold them. The title
// is the first frame shown, before the practice file is looked for: the
// search (the file worker's start, a slow drive) does not hold it back.
PracticeScreen title_screen(console::Console& console, ProgramValues& values) {
    console.set_colour(normal_colours);
    console.clear();
    console.play(sound_settings);
    console.hide_cursor();
    draw_title_row(console);
    draw_statistics_panel(console, values);
    draw_key_help_line(console);
    draw_instructions(console);
    console.set_function_key_text(1, "");
    console.set_typed_characters(console::TypedCharacters::pc_character_set);
    console.present();
    return PracticeScreen::file_check;
}

PracticeScreen go_on_prompt(console::Console& console, ProgramValues& values) {
    write_enter_hint(console, go_on_row, go_on_column, console::blinking_reverse_colours);
    if (read_until_enter(console, values) == ReaderOutcome::closing_screen) {
        return PracticeScreen::closing_screen;
    }
    console.set_colour(normal_colours);
    console.write_at(go_on_row, 1, std::string(row_length, ' '));
    values.halt_switch = HaltSwitch::on;
    return PracticeScreen::practice_stage;
}

}  // namespace practice
