// The PC text screen as plain data: 25 rows of 40 or 80 cells, each a
// code-page-437 byte and a colour, with the cursor and the print rules of
// the screen (items that do not fit, wrap, line end, scroll, tab).
// Rows and columns count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/colour.h"

namespace console {

inline constexpr int screen_rows = 25;
inline constexpr int max_columns = 80;

struct Cell {
    std::uint8_t character = ' ';
    Colour colour{};
    bool operator==(const Cell&) const = default;
};

using RowCells = std::array<Cell, max_columns>;

struct Cursor {
    int row = 1;
    int column = 1;
    bool visible = false;
    int shape_start = 7;  // scan lines of the cell the cursor covers, 0 to 7
    int shape_end = 7;
    bool operator==(const Cursor&) const = default;
};

class Screen {
  public:
    Screen();

    // A new width (40 or 80) clears the screen and homes the cursor; the
    // width already in force changes nothing.
    void set_width(int columns);
    int width() const { return m_width; }

    void clear();
    void locate(int row, int column);
    void set_cursor_visible(bool visible) { m_cursor.visible = visible; }
    void set_cursor_shape(int start, int end);
    void set_colour(Colour colour) { m_colour = colour; }
    Colour colour() const { return m_colour; }

    // Writes one item (a text, or a number already in its printed form).
    void write(std::string_view item);
    void line_end();
    void tab(int column);

    const Cursor& cursor() const { return m_cursor; }
    int row() const { return m_cursor.row; }
    int column() const { return m_cursor.column; }

    const Cell& cell(int row, int column) const { return m_cells[row - 1][column - 1]; }
    // A row's cells as they stand, and the row put back as it stood, with
    // no print rule and no move of the cursor: for a passing note on a row.
    const RowCells& row_cells(int row) const { return m_cells[row - 1]; }
    void restore_row(int row, const RowCells& cells);
    // The characters of a row across the width in force.
    std::string row_text(int row) const;

    // Bumped on every change, so a renderer can tell that something moved.
    std::uint64_t generation() const { return m_generation; }

  private:
    void put(std::uint8_t character);
    void scroll_up();

    std::array<RowCells, screen_rows> m_cells{};
    int m_width = 80;
    Cursor m_cursor{};
    Colour m_colour{};
    std::uint64_t m_generation = 0;
};

}  // namespace console
