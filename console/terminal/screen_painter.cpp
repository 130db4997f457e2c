// Painting the screen model: the changed cells through the painter's own
// terminal output, clears and the size message through ncurses.
#include "console/terminal/screen_painter.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "console/terminal/curses_api.h"
#include "console/terminal/size_message.h"

namespace console {

namespace {

constexpr int terminal_columns = max_columns;  // 40-column cells are two wide

constexpr int cursor_hidden = 0;
constexpr int cursor_underline = 1;
constexpr int cursor_block = 2;

}  // namespace

// ncurses draws the window's background (the size message, the clear of a
// full paint) in the normal colours, which pair 0 stands for.
ScreenPainter::ScreenPainter(Charset charset, int output_fd)
    : m_charset(charset), m_output(output_fd) {
    cchar_t blank{};
    const wchar_t space[] = L" ";
    setcchar(&blank, space, A_NORMAL, 0, nullptr);
    wbkgrndset(stdscr, &blank);
}

bool ScreenPainter::fits() const {
    return LINES >= screen_rows && COLS >= terminal_columns;
}

bool ScreenPainter::paint(const Screen& screen) {
    m_drawn = true;
    if (!fits()) {
        m_shown = screen;
        show_size_message();
        return false;
    }
    if (!m_whole || screen.width() != m_shown.width()) {
        m_shown = screen;
        paint_all();
    } else {
        paint_changes(screen);
    }
    place_cursor();
    m_output.flush();
    return true;
}

bool ScreenPainter::repaint() {
    m_whole = false;
    m_cursor_mode = -1;
    clearok(curscr, TRUE);
    return paint(m_shown);
}

// ncurses clears the window (with the terminal's own clear, in the normal
// colours); every cell is then drawn.
void ScreenPainter::paint_all() {
    m_top = (LINES - screen_rows) / 2;
    m_left = (COLS - terminal_columns) / 2;
    werase(stdscr);
    clearok(curscr, TRUE);
    wrefresh(stdscr);
    m_output.forget();
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= m_shown.width(); ++column) {
            paint_cell(row, column, m_shown.cell(row, column));
        }
    }
    m_whole = true;
}

// A row that did not change, most of them after a key, is passed over
// whole: cells are three bytes with nothing between them, so a row
// compares as its bytes.
static_assert(std::has_unique_object_representations_v<Cell>);

namespace {

bool same_row(const Screen& one, const Screen& other, int row) {
    return std::memcmp(&one.cell(row, 1), &other.cell(row, 1),
                       sizeof(Cell) * static_cast<std::size_t>(one.width())) == 0;
}

}  // namespace

void ScreenPainter::paint_changes(const Screen& screen) {
    for (int row = 1; row <= screen_rows; ++row) {
        if (same_row(screen, m_shown, row)) {
            continue;
        }
        for (int column = 1; column <= screen.width(); ++column) {
            if (screen.cell(row, column) != m_shown.cell(row, column)) {
                paint_cell(row, column, screen.cell(row, column));
            }
        }
    }
    m_shown = screen;
}

void ScreenPainter::paint_cell(int row, int column, const Cell& cell) {
    const int cell_width = terminal_columns / m_shown.width();
    const int y = m_top + row - 1;
    const int x = m_left + (column - 1) * cell_width;
    if (!m_output.may_write(y, x + cell_width - 1)) {
        return;
    }
    m_output.move_to(y, x);
    m_output.set_rendition(m_colours.rendition(cell.colour));
    m_output.text(glyph_text(cell.character, m_charset), 1);
    if (cell_width == 2) {
        m_output.text(" ", 1);
    }
}

// Scan lines from 0 make a block cursor; the usual one covers the bottom.
// A hidden cursor is made visible before it becomes a block: in some
// terminfo entries (tmux-256color, screen) the block shape alone does not
// show a hidden cursor.
void ScreenPainter::place_cursor() {
    const Cursor& cursor = m_shown.cursor();
    const int mode = !cursor.visible           ? cursor_hidden
                     : cursor.shape_start == 0 ? cursor_block
                                               : cursor_underline;
    const int cell_width = terminal_columns / m_shown.width();
    m_output.move_to(m_top + cursor.row - 1, m_left + (cursor.column - 1) * cell_width);
    if (mode != m_cursor_mode) {
        m_output.flush();  // ncurses writes the cursor's shape at once
        if (mode == cursor_block && m_cursor_mode != cursor_underline) {
            curs_set(cursor_underline);
        }
        curs_set(mode);
        m_cursor_mode = mode;
    }
}

// Plain attributes, and the cursor where ncurses puts it before it gives
// the terminal back, told to ncurses too (it would otherwise move from
// where it last drew, long ago).
void ScreenPainter::release() {
    if (!std::exchange(m_drawn, false)) {
        return;  // ncurses has not taken the screen yet
    }
    m_output.set_rendition(Rendition{});
    m_output.flush();
    m_output.forget();
    mvcur(-1, -1, LINES - 1, 0);
}

// The message in lines of the window's width from its top row, as many as
// the window has rows for.
void ScreenPainter::show_size_message() {
    m_whole = false;
    m_output.flush();
    werase(stdscr);
    const std::vector<std::string> lines = size_message_lines(COLS, LINES);
    for (std::size_t row = 0; row < lines.size() && static_cast<int>(row) < LINES; ++row) {
        mvwaddstr(stdscr, static_cast<int>(row), 0, lines[row].c_str());
    }
    curs_set(cursor_hidden);
    m_cursor_mode = cursor_hidden;
    clearok(curscr, TRUE);
    wrefresh(stdscr);
    m_output.forget();
}

}  // namespace console
