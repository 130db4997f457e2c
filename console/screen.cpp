// The print rules of the PC text screen.
#include "console/screen.h"

#include <algorithm>

namespace console {

namespace {
constexpr int last_scrolling_row = 24;
}

Screen::Screen() {
    clear();
}

// Only a change of width clears: asking for the width in force keeps the
// screen and the cursor as they are.
void Screen::set_width(int columns) {
    const int width = columns <= 40 ? 40 : 80;
    if (width == m_width) {
        return;
    }
    m_width = width;
    clear();
}

void Screen::clear() {
    for (auto& row : m_cells) {
        row.fill(Cell{' ', m_colour});
    }
    m_cursor.row = 1;
    m_cursor.column = 1;
    ++m_generation;
}

void Screen::restore_row(int row, const RowCells& cells) {
    m_cells[row - 1] = cells;
    ++m_generation;
}

void Screen::locate(int row, int column) {
    m_cursor.row = std::clamp(row, 1, screen_rows);
    m_cursor.column = std::clamp(column, 1, m_width);
    ++m_generation;
}

void Screen::set_cursor_shape(int start, int end) {
    m_cursor.shape_start = std::clamp(start, 0, 7);
    m_cursor.shape_end = std::clamp(end, 0, 7);
    ++m_generation;
}

// An item that does not fit in the rest of the row starts on the next row,
// unless it already stands at the start of one.
void Screen::write(std::string_view item) {
    const int room = m_width - m_cursor.column + 1;
    if (static_cast<int>(item.size()) > room && m_cursor.column != 1) {
        line_end();
    }
    for (const char character : item) {
        put(static_cast<std::uint8_t>(character));
    }
    ++m_generation;
}

// Past the last column the cursor wraps at once, as a line end would move it.
void Screen::put(std::uint8_t character) {
    m_cells[m_cursor.row - 1][m_cursor.column - 1] = Cell{character, m_colour};
    if (m_cursor.column < m_width) {
        ++m_cursor.column;
    } else {
        line_end();
    }
}

// Rows 1 to 24 scroll; row 25 never does, and a line end there lands on 24.
void Screen::line_end() {
    m_cursor.column = 1;
    if (m_cursor.row >= last_scrolling_row) {
        scroll_up();
        m_cursor.row = last_scrolling_row;
    } else {
        ++m_cursor.row;
    }
    ++m_generation;
}

void Screen::scroll_up() {
    std::move(m_cells.begin() + 1, m_cells.begin() + last_scrolling_row, m_cells.begin());
    m_cells[last_scrolling_row - 1].fill(Cell{' ', m_colour});
}

void Screen::tab(int column) {
    column = std::clamp(column, 1, m_width);
    if (m_cursor.column > column) {
        line_end();
    }
    while (m_cursor.column < column) {
        put(' ');
    }
    ++m_generation;
}

std::string Screen::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= m_width; ++column) {
        text.push_back(static_cast<char>(cell(row, column).character));
    }
    return text;
}

}  // namespace console
