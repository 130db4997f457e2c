// The closing screen: the thanks, a twinkling figure and the hint how to
// return to the operating system, above the statistics panel, which stays.
#pragma once

#include "console/console.h"
#include "practice/practice_screen.h"
#include "practice/program_values.h"

namespace practice {

// Closes the practice file and turns the halt switch off, draws the
// closing message and the figure, records the session the first time, and
// waits for Enter; ESC draws the screen again. After Enter the screen is scrolled so that the final
// statistics stand on rows 1 and 2, and the program ends.
PracticeScreen closing_screen(console::Console& console, ProgramValues& values);

}  // namespace practice
