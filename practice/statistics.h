// The statistics of a run: the rules for accuracy, words per minute and
// the word count, and the statistics panel's fields that show them.
#pragma once

#include "console/console.h"
#include "practice/program_values.h"

namespace practice {

// Percent of the keystrokes typed right; the previous accuracy while no key
// has been typed yet.
float accuracy_of(float keystroke_total, float error_total, float previous);

// Words per minute over the typing time. At a typing time of 0 seconds (an
// Enter in the same clock second as the start of practice) the previous
// value is kept rather than dividing by zero; a time below 0 can only come
// from a clock set back and is treated the same way.
float words_per_minute(float word_total, float typing_seconds, float previous);

// Letters ("a" to "z", "A" to "Z" and the accented letters of the PC
// character set) and digits begin or continue a word; any other character
// (a blank, a point, an apostrophe, nothing at all past the end of the
// line) ends it.
bool is_word_character(char character);

// The panel's totals, written through "#####," in reverse colours.
void write_keystroke_total(console::Console& console, ProgramValues& values);
void write_error_total(console::Console& console, ProgramValues& values);

// At every Enter: the date, the accuracy and the words per minute are
// computed and written again, and the session as it now stands is kept
// for an end by a signal.
void update_statistics(console::Console& console, ProgramValues& values);

}  // namespace practice
