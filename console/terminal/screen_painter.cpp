// Painting the screen model through the terminal output.
#include "console/terminal/screen_painter.h"

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "console/terminal/size_message.h"

namespace console {

namespace {

constexpr int terminal_columns = max_columns;  // 40-column cells are two wide

}  // namespace

ScreenPainter::ScreenPainter(TerminalOutput& output, Charset charset)
    : m_output(output), m_charset(charset) {}

bool ScreenPainter::fits() const {
    const WindowSize window = m_output.size();
    return window.rows >= screen_rows && window.columns >= terminal_columns;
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
    m_output.flush();
    return true;
}

bool ScreenPainter::repaint() {
    m_whole = false;
    return paint(m_shown);
}

// The window around the screen, and the window behind the size message,
// is in the normal colours.
Rendition ScreenPainter::normal_rendition() const {
    return m_colours.rendition(normal_colours);
}

// The window is cleared in the normal colours; every cell is then drawn.
void ScreenPainter::paint_all() {
    const WindowSize window = m_output.size();
    m_top = (window.rows - screen_rows) / 2;
    m_left = (window.columns - terminal_columns) / 2;
    m_output.set_rendition(normal_rendition());
    m_output.clear({m_top, m_left, screen_rows, terminal_columns});
    for (int row = 1; row <= screen_rows; ++row) {
        paint_row(row);
    }
    m_whole = true;
}

// A row goes as runs of cells in one colour, so that the rendition is
// looked up and set once a run and the run's glyphs go as one text.
void ScreenPainter::paint_row(int row) {
    const int width = m_shown.width();
    for (int first = 1; first <= width;) {
        const Colour colour = m_shown.cell(row, first).colour;
        int last = first;
        while (last < width && m_shown.cell(row, last + 1).colour == colour) {
            ++last;
        }
        paint_run(row, first, last, colour);
        first = last + 1;
    }
}

// Only the run's last cell can be the window's last, which a terminal that
// scrolls when it is written does not get.
void ScreenPainter::paint_run(int row, int first, int last, Colour colour) {
    const int cell_width = terminal_columns / m_shown.width();
    const int y = m_top + row - 1;
    if (!m_output.may_write(y, m_left + last * cell_width - 1)) {
        --last;
    }
    if (last < first) {
        return;
    }
    m_run.clear();
    for (int column = first; column <= last; ++column) {
        m_run += glyph_view(m_shown.cell(row, column).character, m_charset);
        if (cell_width == 2) {
            m_run += ' ';
        }
    }
    m_output.move_to(y, m_left + (first - 1) * cell_width);
    m_output.set_rendition(m_colours.rendition(colour));
    m_output.text(m_run, (last - first + 1) * cell_width);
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

// Most updates after a key change cells in two renditions, the echo's and
// a total's in the panel: the changed cells in the rendition the terminal
// already has go first, so that an update switches the rendition once and
// the next one starts in the rendition this one ended in.
void ScreenPainter::paint_changes(const Screen& screen) {
    const std::optional<Rendition> in_force = m_output.rendition();
    if (in_force) {
        paint_changes(screen, *in_force, Pass::in_force);
    }
    paint_changes(screen, in_force, Pass::others);
    m_shown = screen;
}

void ScreenPainter::paint_changes(const Screen& screen, std::optional<Rendition> in_force,
                                  Pass pass) {
    for (int row = 1; row <= screen_rows; ++row) {
        if (same_row(screen, m_shown, row)) {
            continue;
        }
        for (int column = 1; column <= screen.width(); ++column) {
            const Cell& cell = screen.cell(row, column);
            if (cell != m_shown.cell(row, column) &&
                (m_colours.rendition(cell.colour) == in_force) == (pass == Pass::in_force)) {
                paint_cell(row, column, cell);
            }
        }
    }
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
    m_output.text(glyph_view(cell.character, m_charset), 1);
    if (cell_width == 2) {
        m_output.text(" ", 1);
    }
}

// Scan lines from 0 make a block cursor; the usual one covers the bottom.
// A cursor the terminal hides is not moved: it would take a move after
// nearly every key for nothing to see.
void ScreenPainter::place_cursor() {
    const Cursor& cursor = m_shown.cursor();
    const CursorShape shape = !cursor.visible           ? CursorShape::hidden
                              : cursor.shape_start == 0 ? CursorShape::block
                                                        : CursorShape::underline;
    if (shape != CursorShape::hidden || !m_output.hides_cursor()) {
        const int cell_width = terminal_columns / m_shown.width();
        m_output.move_to(m_top + cursor.row - 1, m_left + (cursor.column - 1) * cell_width);
    }
    m_output.set_cursor(shape);
}

// A line of the message, ASCII alone: as many cells as bytes.
void ScreenPainter::show_message_line(int y, std::string line) {
    if (!line.empty() && !m_output.may_write(y, static_cast<int>(line.size()) - 1)) {
        line.pop_back();
    }
    m_output.move_to(y, 0);
    m_output.text(line, static_cast<int>(line.size()));
}

// The message in lines of the window's width from its top row, as many as
// the window has rows for, the cursor hidden.
void ScreenPainter::show_size_message() {
    m_whole = false;
    const WindowSize window = m_output.size();
    m_output.set_rendition(normal_rendition());
    m_output.clear();
    const std::vector<std::string> lines = size_message_lines(window.columns, window.rows);
    for (std::size_t row = 0; row < lines.size() && static_cast<int>(row) < window.rows; ++row) {
        show_message_line(static_cast<int>(row), lines[row]);
    }
    m_output.set_cursor(CursorShape::hidden);
    m_output.flush();
}

}  // namespace console
