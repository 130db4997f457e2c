// The title screen, drawn once at start-up (title row, statistics panel,
// key help line, instructions paragraph), and the go-on prompt that waits
// below it before practice.
#pragma once

#include "console/console.h"
#include "practice/practice_screen.h"
#include "practice/program_values.h"

namespace practice {

// Draws the title screen with the panel at its first values, sets the
// sound to background play and F1 to its code pair. The file check follows.
PracticeScreen title_screen(console::Console& console, ProgramValues& values);

// Waits on row 13 for Enter, then erases the prompt and turns the halt
// switch on for practice; ESC leads to the closing screen.
PracticeScreen go_on_prompt(console::Console& console, ProgramValues& values);

// Writes "Hit ", the Enter glyph and " to go on" with the glyph in `glyph`
// colours and the rest in normal colours.
void write_enter_hint(console::Console& console, int row, int column, console::Colour glyph);

}  // namespace practice
