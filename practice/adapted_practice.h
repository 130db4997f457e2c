// The practice lines of an --adapt run: the practice file read in order
// into the choice of the lines (AdaptedLines), a few lines for every line
// shown, and the word lists read once, when a line of words is first
// wanted. Every open and read goes through the console's file wait.
#pragma once

#include "console/console.h"
#include "practice/practice_file.h"
#include "practice/program_values.h"

namespace practice {

// The next line to show. The file comes round to its first line at most
// once for each line shown, so that a file of a few lines, or one line and
// a gigabyte of bytes 0, is not read over and over for one line. The
// outcomes of the file are those of next_practice_line.
PracticeLine next_adapted_line(console::Console& console, ProgramValues& values);

}  // namespace practice
