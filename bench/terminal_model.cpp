// The terminal model on libvterm: a UTF-8 terminal with the alternate
// screen that ncurses switches to, whose answers to the program (there are
// none to the sequences ncurses sends an xterm) are dropped.
#include "bench/terminal_model.h"

#include <vterm.h>

namespace bench {

namespace {

// Feeds a program's output through libvterm and reads the resulting screen back as text. Every
// text query goes through cell(), which turns the model's coordinates from 1 into libvterm's from
// 0, and then through utf8(). Searches therefore compare UTF-8 bytes one row at a time, and text
// that wraps onto the next row is not found.
void drop_answer(const char*, size_t, void*) {}

}  // namespace

TerminalModel::TerminalModel(int rows, int columns)
    : m_rows(rows),
      m_columns(columns),
      m_terminal(vterm_new(rows, columns)),
      m_screen(vterm_obtain_screen(m_terminal)) {
    vterm_set_utf8(m_terminal, 1);
    vterm_output_set_callback(m_terminal, drop_answer, nullptr);
    vterm_screen_enable_altscreen(m_screen, 1);
    // A hard reset, which brings the screen to its starting state before the first output is fed.
    vterm_screen_reset(m_screen, 1);
}

TerminalModel::~TerminalModel() {
    // Frees the screen along with the terminal, so m_screen must not be freed separately.
    vterm_free(m_terminal);
}

void TerminalModel::feed(std::string_view bytes) {
    // The parser keeps its state between calls, so an escape sequence or a UTF-8 character may be
    // split across two chunks.
    vterm_input_write(m_terminal, bytes.data(), bytes.size());
}

char32_t TerminalModel::cell(int row, int column) const {
    // The bounds test lets callers run past an edge and read blanks instead of asking libvterm for
    // a position off the screen.
    if (row < 1 || row > m_rows || column < 1 || column > m_columns) {
        return U' ';
    }
    VTermScreenCell content{};
    vterm_screen_get_cell(m_screen, VTermPos{row - 1, column - 1}, &content);
    // Only the cell's first code point is taken, so combining marks after it are left out. Zero
    // marks an empty cell.
    return content.chars[0] == 0 ? U' ' : static_cast<char32_t>(content.chars[0]);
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

int TerminalModel::cursor_row() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(m_terminal), &position);
    return position.row + 1;
}

int TerminalModel::cursor_column() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(m_terminal), &position);
    return position.col + 1;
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
    // The bound on columns ends a word that touches the right edge; starting on a blank gives an
    // empty string.
    for (; column <= screen.columns() && screen.cell(row, column) != U' '; ++column) {
        word += utf8(screen.cell(row, column));
    }
    return word;
}

// The lead byte carries the top bits and each following byte six more: U+2500 takes the three-byte
// branch and becomes E2 94 80.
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
