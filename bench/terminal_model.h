// What a terminal of fixed size shows after a program's output: libvterm's
// screen (the parser that Neovim and Emacs' vterm use), fed each chunk of
// output as it arrives. The benchmark reads the screens off it to know when
// a frame has been drawn; colours and other renditions are not asked for.
#pragma once

#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace bench {

class TerminalModel {
  public:
    TerminalModel(int rows, int columns);
    ~TerminalModel();
    TerminalModel(const TerminalModel&) = delete;
    TerminalModel& operator=(const TerminalModel&) = delete;

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    // Output of the program, in the order it came.
    void feed(std::string_view bytes);

    // The character of a cell, rows and columns from 1; a blank outside
    // the screen and in a cell never written.
    char32_t cell(int row, int column) const;
    // A row as UTF-8, trailing blanks kept.
    std::string row_text(int row) const;
    bool row_contains(int row, std::string_view text) const;
    bool contains(std::string_view text) const;
    int cursor_row() const;
    int cursor_column() const;

  private:
    int m_rows;
    int m_columns;
    VTerm* m_terminal;
    VTermScreen* m_screen;
};

// The cells of a row from `first_column` to `last_column`, as UTF-8.
std::string cells_text(const TerminalModel& screen, int row, int first_column, int last_column);
// The characters from a cell up to the next blank.
std::string word_at(const TerminalModel& screen, int row, int column);

// UTF-8 of one character.
std::string utf8(char32_t character);

}  // namespace bench
