// The practice stage: one practice line at a time, typed without
// correction under it, every key compared and counted in the statistics
// panel, Enter bringing the next line.
#pragma once

#include <string>

#include "console/console.h"
#include "practice/practice_screen.h"
#include "practice/program_values.h"

namespace practice {

// The heading, the time base and the practice file, then lines until ESC
// leads to the closing screen. The program ends instead when the practice
// file holds no line or can no longer be read.
PracticeScreen practice_stage(console::Console& console, ProgramValues& values);

// The column of a practice line's first character: the line is centred on
// column 41.
int first_column(const std::string& practice_line);

}  // namespace practice
