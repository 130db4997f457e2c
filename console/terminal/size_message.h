// The message that asks for a larger window while the terminal is smaller
// than the 80x25 screen, laid out in lines that fit the window's width.
#pragma once

#include <string>
#include <vector>

namespace console {

// The message for a window of `columns` x `rows`, broken at blanks so that
// no word is cut; only a word longer than the whole width is cut at its
// edge.
std::vector<std::string> size_message_lines(int columns, int rows);

}  // namespace console
