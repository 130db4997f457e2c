// Escape sequences from terminfo, written a screen update at a time.
#include "console/terminal/terminal_output.h"

#include <span>

#include "console/files/descriptor.h"
#include "console/terminal/terminfo.h"

namespace console {

TerminalStrings::TerminalStrings()
    : cursor_address(terminfo_string("cup")),
      carriage_return(terminfo_string("cr")),
      clear(terminfo_string("clear")),
      clear_to_line_end(terminfo_string("el")),
      scroll_region(terminfo_string("csr")),
      alternate_screen_on(terminfo_string("smcup")),
      alternate_screen_off(terminfo_string("rmcup")),
      keypad_on(terminfo_string("smkx")),
      keypad_off(terminfo_string("rmkx")),
      insert_off(terminfo_string("rmir")),
      wrap_on(terminfo_string("smam")),
      wrap_off(terminfo_string("rmam")),
      plain(terminfo_string("sgr0")),
      bold(terminfo_string("bold")),
      blink(terminfo_string("blink")),
      reverse(terminfo_string("rev")),
      foreground(terminfo_string("setaf")),
      background(terminfo_string("setab")),
      default_colours(terminfo_string("op")),
      cursor_hidden(terminfo_string("civis")),
      cursor_underline(terminfo_string("cnorm")),
      cursor_block(terminfo_string("cvvis")),
      bell(terminfo_string("bel")),
      flash(terminfo_string("flash")),
      wraps(terminfo_flag("am")),
      scrolls_at_last_cell(terminfo_flag("am") && !terminfo_flag("xenl")),
      erases_in_colour(terminfo_flag("bce")) {}

TerminalOutput::TerminalOutput(int fd, WindowSize size) : m_fd(fd), m_size(size) {}

// Wrapping is set only where the terminal can also switch it off, and then
// as its entry says it wraps.
void TerminalOutput::take() {
    append(m_strings.alternate_screen_on);
    append(terminfo_with(m_strings.scroll_region, 0, m_size.rows - 1));
    if (m_cursor) {
        append(shape_string(*m_cursor));
    }
    append(m_strings.plain);
    append(m_strings.insert_off);
    if (!m_strings.wrap_on.empty() && !m_strings.wrap_off.empty()) {
        append(m_strings.wraps ? m_strings.wrap_on : m_strings.wrap_off);
    }
    append(m_strings.keypad_on);
    m_rendition = Rendition{};
    forget_position();
    flush();
}

// On a terminal without an alternate screen the screen stays in sight
// afterwards. At the end its bottom row, where what comes next is written
// (the last screen's text, the shell's word on the signal, its prompt), is
// erased, so that nothing of that row is left beside it; for a while (Ctrl-Z)
// the screen stays whole and the shell writes below it. The carriage return
// puts the terminal's count of columns for tabs back to the start of the row.
void TerminalOutput::give_back(Leaving leaving) {
    plain_rendition();
    move_to(m_size.rows - 1, 0);
    if (leaving == Leaving::for_good) {
        append(m_strings.clear_to_line_end);
    }
    if (m_cursor && *m_cursor != CursorShape::underline) {
        append(m_strings.cursor_underline);
    }
    append(m_strings.alternate_screen_off);
    append(m_strings.carriage_return);
    append(m_strings.keypad_off);
    forget_position();
    if (leaving == Leaving::for_good && m_drawn) {
        move_to(m_size.rows - 1, 0);
    }
    flush();
    forget_position();
}

std::string TerminalOutput::crash_reset() const {
    return m_strings.alternate_screen_off + m_strings.keypad_off + m_strings.cursor_underline +
           m_strings.plain;
}

// Attributes off and the terminal's own colours; both when what is in
// force is not known.
void TerminalOutput::plain_rendition() {
    const bool known = m_rendition.has_value();
    const Rendition now = m_rendition.value_or(Rendition{});
    if (!known || now.bold || now.blink || now.reverse) {
        append(m_strings.plain);
    }
    if (!known || now.foreground >= 0 || now.background >= 0) {
        append(m_strings.default_colours.empty() ? m_strings.plain : m_strings.default_colours);
    }
    m_rendition = Rendition{};
}

void TerminalOutput::clear(const CellArea& painted) {
    const bool coloured = m_rendition && m_rendition->background >= 0;
    if (m_strings.erases_in_colour || !coloured) {
        append(m_strings.clear);
        m_y = 0;
        m_x = 0;
        return;
    }
    for (int y = 0; y < m_size.rows; ++y) {
        blank_row(y, painted);
    }
}

void TerminalOutput::blank_row(int y, const CellArea& painted) {
    if (y < painted.top || y >= painted.top + painted.rows) {
        blank(y, 0, m_size.columns);
        return;
    }
    blank(y, 0, painted.left);
    blank(y, painted.left + painted.columns, m_size.columns);
}

// Blanks from column `from` up to `to`, the last cell of the window left
// out where it may not be written.
void TerminalOutput::blank(int y, int from, int to) {
    if (to > from && !may_write(y, to - 1)) {
        --to;
    }
    if (to <= from) {
        return;
    }
    move_to(y, from);
    text(std::string(static_cast<std::size_t>(to - from), ' '), to - from);
}

void TerminalOutput::append_parameter(const std::string& capability, int value) {
    m_buffer += terminfo_with(capability, value);
}

void TerminalOutput::append_colour(const std::string& capability, std::array<std::string, 16>& made,
                                   int colour) {
    if (colour >= static_cast<int>(made.size())) {
        return append_parameter(capability, colour);
    }
    std::string& sequence = made[static_cast<std::size_t>(colour)];
    if (sequence.empty()) {
        sequence = terminfo_with(capability, colour);
    }
    append(sequence);
}

void TerminalOutput::move_to(int y, int x) {
    if (y == m_y && x == m_x) {
        return;
    }
    m_buffer += terminfo_with(m_strings.cursor_address, y, x);
    m_y = y;
    m_x = x;
}

// Attributes are switched off only all at once, which also puts the
// colours back to the terminal's: they are sent again after it.
void TerminalOutput::set_rendition(const Rendition& rendition) {
    if (m_rendition == rendition) {
        return;
    }
    Rendition now = m_rendition.value_or(Rendition{});
    const bool switch_off = !m_rendition || (now.bold && !rendition.bold) ||
                            (now.blink && !rendition.blink) || (now.reverse && !rendition.reverse);
    if (switch_off) {
        append(m_strings.plain);
        now = Rendition{.foreground = -2, .background = -2};
    }
    if (rendition.bold && !now.bold) {
        append(m_strings.bold);
    }
    if (rendition.blink && !now.blink) {
        append(m_strings.blink);
    }
    if (rendition.reverse && !now.reverse) {
        append(m_strings.reverse);
    }
    if (rendition.foreground >= 0 && rendition.foreground != now.foreground) {
        append_colour(m_strings.foreground, m_foregrounds, rendition.foreground);
    }
    if (rendition.background >= 0 && rendition.background != now.background) {
        append_colour(m_strings.background, m_backgrounds, rendition.background);
    }
    m_rendition = rendition;
}

// A hidden cursor is made visible before it becomes a block: in some
// terminfo entries (tmux-256color, screen) the block shape alone does not
// show a hidden cursor. A terminal without the string for a shape keeps
// the cursor it has.
void TerminalOutput::set_cursor(CursorShape shape) {
    if (m_cursor == shape) {
        return;
    }
    if (shape == CursorShape::block && m_cursor != CursorShape::underline) {
        append(m_strings.cursor_underline);
    }
    append(shape_string(shape));
    m_cursor = shape;
}

const std::string& TerminalOutput::shape_string(CursorShape shape) const {
    switch (shape) {
        case CursorShape::hidden:
            return m_strings.cursor_hidden;
        case CursorShape::block:
            return m_strings.cursor_block;
        case CursorShape::underline:
            break;
    }
    return m_strings.cursor_underline;
}

// Past the last column the cursor waits for the next character (or has
// wrapped): where it stands is then not known.
void TerminalOutput::text(std::string_view glyphs, int cells) {
    m_buffer += glyphs;
    m_drawn = true;
    m_x += cells;
    if (m_x >= m_size.columns) {
        forget_position();
    }
}

bool TerminalOutput::may_write(int y, int x) const {
    return !(m_strings.scrolls_at_last_cell && y == m_size.rows - 1 && x == m_size.columns - 1);
}

void TerminalOutput::ring_bell() {
    append(m_strings.bell.empty() ? m_strings.flash : m_strings.bell);
    flush();
}

// A terminal that has gone takes nothing; the next wait finds out.
void TerminalOutput::flush() {
    write_all(m_fd, std::as_bytes(std::span(m_buffer)));
    m_buffer.clear();
}

void TerminalOutput::forget_position() {
    m_y = -1;
    m_x = -1;
}

}  // namespace console
