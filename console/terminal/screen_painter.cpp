// Painting the screen model with ncurses.
#include "console/terminal/screen_painter.h"

#include <string>

namespace console {

namespace {

constexpr int terminal_columns = max_columns;  // 40-column cells are two wide

constexpr int cursor_hidden = 0;
constexpr int cursor_underline = 1;
constexpr int cursor_block = 2;

void set_rendition(const Rendition& rendition) {
    wattr_set(stdscr, rendition.attributes, rendition.pair, nullptr);
}

}  // namespace

ScreenPainter::ScreenPainter(Charset charset) : m_charset(charset) {
    cchar_t blank{};
    const Rendition normal = m_colours.rendition(normal_colours);
    const wchar_t space[] = L" ";
    setcchar(&blank, space, normal.attributes, normal.pair, nullptr);
    wbkgrndset(stdscr, &blank);
}

bool ScreenPainter::fits() const {
    return LINES >= screen_rows && COLS >= terminal_columns;
}

bool ScreenPainter::paint(const Screen& screen) {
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
    wrefresh(stdscr);
    return true;
}

bool ScreenPainter::repaint() {
    m_whole = false;
    m_cursor_mode = -1;
    clearok(curscr, TRUE);
    return paint(m_shown);
}

void ScreenPainter::paint_all() {
    m_top = (LINES - screen_rows) / 2;
    m_left = (COLS - terminal_columns) / 2;
    werase(stdscr);
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= m_shown.width(); ++column) {
            paint_cell(row, column, m_shown.cell(row, column));
        }
    }
    m_whole = true;
}

void ScreenPainter::paint_changes(const Screen& screen) {
    for (int row = 1; row <= screen_rows; ++row) {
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
    set_rendition(m_colours.rendition(cell.colour));
    const Cp437Glyph& glyph = cp437_table[cell.character];
    if (m_charset == Charset::utf8) {
        const wchar_t text[] = {static_cast<wchar_t>(glyph.unicode), L'\0'};
        mvwaddnwstr(stdscr, y, x, text, 1);
    } else {
        mvwaddch(stdscr, y, x, static_cast<chtype>(glyph.ascii));
    }
    if (cell_width == 2) {
        waddch(stdscr, ' ');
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
    if (mode != m_cursor_mode) {
        if (mode == cursor_block && m_cursor_mode != cursor_underline) {
            curs_set(cursor_underline);
        }
        curs_set(mode);
        m_cursor_mode = mode;
    }
    const int cell_width = terminal_columns / m_shown.width();
    wmove(stdscr, m_top + cursor.row - 1, m_left + (cursor.column - 1) * cell_width);
}

// The message wraps at the window's edge, however narrow it is.
void ScreenPainter::show_size_message() {
    m_whole = false;
    const std::string message =
        "Please make this window at least 80 columns wide and 25 rows high (it is " +
        std::to_string(COLS) + "x" + std::to_string(LINES) + " now).";
    set_rendition(m_colours.rendition(normal_colours));
    werase(stdscr);
    mvwaddstr(stdscr, 0, 0, message.c_str());
    curs_set(cursor_hidden);
    m_cursor_mode = cursor_hidden;
    wrefresh(stdscr);
}

}  // namespace console
