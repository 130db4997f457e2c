// The grid, cursor and scroll region of the terminal model, with xterm's
// rules: the cursor waits at the last column until the next character
// wraps it, a line feed at the bottom of the scroll region scrolls the
// region, and erasing writes blanks.
#include "bench/terminal_model.h"

#include <algorithm>

namespace bench {

TerminalModel::TerminalModel(int rows, int columns)
    : m_rows(rows),
      m_columns(columns),
      m_cells(static_cast<std::size_t>(rows * columns), U' '),
      m_bottom(rows - 1) {}

char32_t TerminalModel::cell(int row, int column) const {
    if (row < 1 || row > m_rows || column < 1 || column > m_columns) {
        return U' ';
    }
    return m_cells[static_cast<std::size_t>((row - 1) * m_columns + column - 1)];
}

std::string TerminalModel::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= m_columns; ++column) {
        text += utf8(cell(row, column));
    }
    return text;
}

bool TerminalModel::row_contains(int row, std::string_view text) const {
    return row_text(row).find(text) != std::string::npos;
}

bool TerminalModel::contains(std::string_view text) const {
    for (int row = 1; row <= m_rows; ++row) {
        if (row_contains(row, text)) {
            return true;
        }
    }
    return false;
}

void TerminalModel::print(char32_t character) {
    if (m_wrap_pending) {
        m_column = 0;
        line_feed();
    }
    at(m_row, m_column) = character;
    m_last = character;
    if (m_column + 1 < m_columns) {
        ++m_column;
    } else {
        m_wrap_pending = true;
    }
}

void TerminalModel::repeat_last(int count) {
    for (int i = 0; i < count; ++i) {
        print(m_last);
    }
}

void TerminalModel::line_feed() {
    m_wrap_pending = false;
    if (m_row == m_bottom) {
        scroll_region_up(m_top, m_bottom, 1);
    } else if (m_row + 1 < m_rows) {
        ++m_row;
    }
}

void TerminalModel::reverse_index() {
    m_wrap_pending = false;
    if (m_row == m_top) {
        scroll_region_down(m_top, m_bottom, 1);
    } else if (m_row > 0) {
        --m_row;
    }
}

void TerminalModel::backspace() {
    m_wrap_pending = false;
    m_column = std::max(0, m_column - 1);
}

void TerminalModel::tab() {
    m_column = std::min(m_columns - 1, (m_column / 8 + 1) * 8);
}

void TerminalModel::move_to(int row, int column) {
    m_wrap_pending = false;
    m_row = std::clamp(row - 1, 0, m_rows - 1);
    m_column = std::clamp(column - 1, 0, m_columns - 1);
}

void TerminalModel::move_by(int rows, int columns) {
    move_to(m_row + 1 + rows, m_column + 1 + columns);
}

void TerminalModel::blank(int row, int first_column, int last_column) {
    for (int column = std::max(0, first_column); column <= std::min(last_column, m_columns - 1);
         ++column) {
        at(row, column) = U' ';
    }
}

// 0: cursor to end, 1: start to cursor, 2: all.
void TerminalModel::erase_in_display(int mode) {
    const int first = mode == 0 ? m_row + 1 : 0;
    const int last = mode == 1 ? m_row - 1 : m_rows - 1;
    for (int row = first; row <= last; ++row) {
        blank(row, 0, m_columns - 1);
    }
    if (mode != 2) {
        erase_in_line(mode);
    }
}

void TerminalModel::erase_in_line(int mode) {
    const int first = mode == 0 ? m_column : 0;
    const int last = mode == 1 ? m_column : m_columns - 1;
    blank(m_row, first, last);
}

void TerminalModel::erase_characters(int count) {
    blank(m_row, m_column, m_column + std::max(1, count) - 1);
}

void TerminalModel::delete_characters(int count) {
    const int n = std::clamp(count, 1, m_columns - m_column);
    for (int column = m_column; column < m_columns; ++column) {
        at(m_row, column) = column + n < m_columns ? at(m_row, column + n) : U' ';
    }
}

void TerminalModel::insert_characters(int count) {
    const int n = std::clamp(count, 1, m_columns - m_column);
    for (int column = m_columns - 1; column >= m_column; --column) {
        at(m_row, column) = column - n >= m_column ? at(m_row, column - n) : U' ';
    }
}

void TerminalModel::insert_lines(int count) {
    if (m_row >= m_top && m_row <= m_bottom) {
        scroll_region_down(m_row, m_bottom, std::max(1, count));
    }
}

void TerminalModel::delete_lines(int count) {
    if (m_row >= m_top && m_row <= m_bottom) {
        scroll_region_up(m_row, m_bottom, std::max(1, count));
    }
}

void TerminalModel::scroll_up(int count) {
    scroll_region_up(m_top, m_bottom, std::max(1, count));
}

void TerminalModel::scroll_down(int count) {
    scroll_region_down(m_top, m_bottom, std::max(1, count));
}

void TerminalModel::scroll_region_up(int top, int bottom, int count) {
    for (int i = 0; i < count; ++i) {
        for (int row = top; row < bottom; ++row) {
            std::copy_n(&at(row + 1, 0), m_columns, &at(row, 0));
        }
        blank(bottom, 0, m_columns - 1);
    }
}

void TerminalModel::scroll_region_down(int top, int bottom, int count) {
    for (int i = 0; i < count; ++i) {
        for (int row = bottom; row > top; --row) {
            std::copy_n(&at(row - 1, 0), m_columns, &at(row, 0));
        }
        blank(top, 0, m_columns - 1);
    }
}

// A region that is not at least two rows is the whole screen, as in xterm;
// the cursor goes home.
void TerminalModel::set_scroll_region(int top, int bottom) {
    const int first = top <= 0 ? 0 : top - 1;
    const int last = bottom <= 0 ? m_rows - 1 : std::min(bottom, m_rows) - 1;
    if (first < last) {
        m_top = first;
        m_bottom = last;
    } else {
        m_top = 0;
        m_bottom = m_rows - 1;
    }
    move_to(1, 1);
}

void TerminalModel::save_cursor() {
    m_saved_row = m_row;
    m_saved_column = m_column;
}

void TerminalModel::restore_cursor() {
    move_to(m_saved_row + 1, m_saved_column + 1);
}

void TerminalModel::reset() {
    std::fill(m_cells.begin(), m_cells.end(), U' ');
    m_top = 0;
    m_bottom = m_rows - 1;
    move_to(1, 1);
}

std::string cells_text(const TerminalModel& screen, int row, int first_column, int last_column) {
    std::string text;
    for (int column = first_column; column <= last_column; ++column) {
        text += utf8(screen.cell(row, column));
    }
    return text;
}

std::string word_at(const TerminalModel& screen, int row, int column) {
    std::string word;
    for (; column <= screen.columns() && screen.cell(row, column) != U' '; ++column) {
        word += utf8(screen.cell(row, column));
    }
    return word;
}

std::string utf8(char32_t character) {
    std::string out;
    const auto c = static_cast<std::uint32_t>(character);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace bench
