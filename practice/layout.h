// The fixed texts and places of keyhaven's screen: the Enter glyph, the
// typing marker, the key names and the fields of the statistics panel.
// Rows and columns count from 1.
#pragma once

#include <string_view>

namespace practice {

// Characters 17, 196 and 217 of code page 437: a left-pointing triangle, a
// bar and a corner, drawn wherever the screen names the Enter key.
inline constexpr std::string_view enter_glyph = "\x11\xc4\xd9";
// Stands under the next character to type; the hardware cursor stays hidden.
inline constexpr std::string_view typing_marker = "_";
inline constexpr std::string_view escape_key_name = "ESC";
inline constexpr std::string_view halt_key_name = "F1";

// The key help line, and the place of its "F1".
inline constexpr int key_help_row = 20;
inline constexpr int halt_key_column = 34;

// The statistics panel.
inline constexpr int panel_first_row = 22;
inline constexpr int panel_second_row = 23;
inline constexpr int clock_row = 22;
inline constexpr int clock_column = 37;
inline constexpr int date_row = 23;
inline constexpr int date_column = 36;
inline constexpr int total_column = 11;  // keystroke total on row 22, error total on 23
inline constexpr int rate_column = 72;   // accuracy on row 22, words per minute on 23

// The go-on prompt's row, erased when practice begins.
inline constexpr int go_on_row = 13;

// The practice line, and the typed line with the typing marker under it.
inline constexpr int practice_line_row = 14;
inline constexpr int typed_line_row = 16;

// A screen erases a row by writing this many blanks from column 1.
inline constexpr int row_length = 79;
// A practice line of 79 or 80 characters ends in the last column, and the
// typing marker can stand there too, so those two rows are erased up to it.
inline constexpr int last_column = 80;

}  // namespace practice
