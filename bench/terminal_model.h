// What a terminal of fixed size shows after the programs' output: a grid of
// characters with a cursor, a scroll region and the few rules an xterm
// applies when it prints, moves, erases and scrolls. The benchmark reads
// the screens off it to know when a frame has been drawn. Colours and other
// renditions are not kept: no figure depends on them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class TerminalModel {
  public:
    TerminalModel(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    // The character of a cell, rows and columns from 1; a blank outside.
    char32_t cell(int row, int column) const;
    // A row as UTF-8, trailing blanks kept.
    std::string row_text(int row) const;
    bool row_contains(int row, std::string_view text) const;
    bool contains(std::string_view text) const;
    int cursor_row() const { return m_row + 1; }
    int cursor_column() const { return m_column + 1; }

    // Output of the terminal, as the escape parser hands it on.
    void print(char32_t character);
    void repeat_last(int count);
    void carriage_return() { m_column = 0, m_wrap_pending = false; }
    void line_feed();
    void reverse_index();
    void backspace();
    void tab();
    void move_to(int row, int column);  // from 1, clamped to the screen
    void move_by(int rows, int columns);
    void erase_in_display(int mode);
    void erase_in_line(int mode);
    void erase_characters(int count);
    void delete_characters(int count);
    void insert_characters(int count);
    void insert_lines(int count);
    void delete_lines(int count);
    void scroll_up(int count);
    void scroll_down(int count);
    void set_scroll_region(int top, int bottom);  // from 1; 0 means the edge
    void save_cursor();
    void restore_cursor();
    void reset();

  private:
    char32_t& at(int row, int column) {
        return m_cells[static_cast<std::size_t>(row * m_columns + column)];
    }
    void blank(int row, int first_column, int last_column);
    void scroll_region_up(int top, int bottom, int count);
    void scroll_region_down(int top, int bottom, int count);

    int m_rows;
    int m_columns;
    std::vector<char32_t> m_cells;
    int m_row = 0;  // from 0 inside
    int m_column = 0;
    bool m_wrap_pending = false;
    int m_top = 0;
    int m_bottom;
    int m_saved_row = 0;
    int m_saved_column = 0;
    char32_t m_last = U' ';
};

// The cells of a row from `first_column` to `last_column`, as UTF-8.
std::string cells_text(const TerminalModel& screen, int row, int first_column, int last_column);
// The characters from a cell up to the next blank.
std::string word_at(const TerminalModel& screen, int row, int column);

// UTF-8 of one character.
std::string utf8(char32_t character);

}  // namespace bench
