// The last screen as text, printed after the terminal is put back, so that
// what the program showed last (keyhaven's statistics, the game's last page)
// stays readable in the terminal once the program has ended.
#pragma once

#include <string>

#include "console/cp437.h"
#include "console/screen.h"

namespace console {

// The rows joined by line ends (no line end after the last): each row's
// glyphs, with the blanks at its end left out, and the cells on a light
// background in reverse video (SGR 7, then a reset). The empty rows at the
// bottom are left out too, so that what the screen showed stays in sight
// just above the shell's prompt wherever the shell's cursor stood, down to
// the row above the print position when that stands in column 1: the line
// end printed after the text then brings the shell's prompt to the print
// position, row 24 and column 1 after the program end of either program
// (keyhaven's panel on rows 1 and 2, 21 empty rows below it). A row of 40
// columns is printed as 40 characters.
std::string final_screen_text(const Screen& screen, Charset charset);

}  // namespace console
