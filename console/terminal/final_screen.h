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
// just above the shell's prompt wherever the shell's cursor stood: keyhaven
// ends with its statistics panel on rows 1 and 2 and 22 empty rows below,
// which would push the panel out of a 25-row window. A row of 40 columns is
// printed as 40 characters.
std::string final_screen_text(const Screen& screen, Charset charset);

}  // namespace console
