// The last screen as text.
#include "console/terminal/final_screen.h"

#include <algorithm>

namespace console {

namespace {

constexpr std::string_view reverse_on = "\x1b[7m";
constexpr std::string_view attributes_off = "\x1b[0m";

bool on_light_background(const Cell& cell) {
    return cell.colour.background != 0;
}

// A blank on the black background shows nothing; a blank in reverse video
// is a bar and is kept.
bool shows_nothing(const Cell& cell) {
    const bool blank = cell.character == 0 || cell.character == ' ' || cell.character == 255;
    return blank && !on_light_background(cell);
}

// Columns count from 1, so 0 means that the row shows nothing. The test of the column comes first
// and keeps cell() from being asked for column 0.
int last_shown_column(const Screen& screen, int row) {
    int column = screen.width();
    while (column > 0 && shows_nothing(screen.cell(row, column))) {
        --column;
    }
    return column;
}

std::string row_text(const Screen& screen, int row, Charset charset) {
    std::string text;
    bool reversed = false;
    for (int column = 1; column <= last_shown_column(screen, row); ++column) {
        const Cell& cell = screen.cell(row, column);
        // Codes are written only where the background changes: two light cells between dark ones
        // cost one reverse_on and one attributes_off.
        if (on_light_background(cell) != reversed) {
            reversed = !reversed;
            text += reversed ? reverse_on : attributes_off;
        }
        text += glyph_text(cell.character, charset);
    }
    // A row that ends in reverse video is closed here, as the next row starts with reversed false
    // and would otherwise inherit the bar.
    if (reversed) {
        text += attributes_off;
    }
    return text;
}

}  // namespace

std::string final_screen_text(const Screen& screen, Charset charset) {
    int last_row = screen_rows;
    while (last_row > 0 && last_shown_column(screen, last_row) == 0) {
        --last_row;
    }
    // This can only add rows: with text down to row 2 and the print position at row 24, column 1,
    // last_row goes from 2 to 23.
    if (screen.column() == 1) {
        last_row = std::max(last_row, screen.row() - 1);
    }
    std::string text;
    for (int row = 1; row <= last_row; ++row) {
        if (row > 1) {
            text += '\n';
        }
        text += row_text(screen, row, charset);
    }
    return text;
}

}  // namespace console
