// The report as text for a terminal or a pipe: a chart of speed and
// accuracy drawn with block characters, a heat map of the keyboard, the
// finger summary, the most frequent confusions and the game's best scores.
// Colour (ANSI SGR) only when asked for; block characters only in UTF-8,
// ASCII look-alikes otherwise.
#pragma once

#include <string>

#include "progress/report/report_model.h"
#include "progress/report/text_pen.h"

namespace progress {

std::string render_text(const Report& report, TextStyle style);

// The one line for a program without records.
std::string empty_report_line(Program program);

}  // namespace progress
