// Escape sequences from terminfo, written a screen update at a time.
#include "console/terminal/terminal_output.h"

#include <cstring>
#include <span>

#include "console/files/descriptor.h"
#include "console/terminal/curses_api.h"

namespace console {

namespace {

std::string without_padding(const char* value) {
    std::string text;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<' && std::strchr(p, '>') != nullptr) {
            p = std::strchr(p, '>');
        } else {
            text.push_back(*p);
        }
    }
    return text;
}

bool has_flag(const char* name) {
    return tigetflag(name) > 0;
}

}  // namespace

std::string terminfo_string(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return {};
    }
    return without_padding(value);
}

TerminalOutput::TerminalOutput(int fd)
    : m_fd(fd),
      m_cursor_address(terminfo_string("cup")),
      m_plain(terminfo_string("sgr0")),
      m_bold(terminfo_string("bold")),
      m_blink(terminfo_string("blink")),
      m_reverse(terminfo_string("rev")),
      m_foreground(terminfo_string("setaf")),
      m_background(terminfo_string("setab")),
      m_scrolls_at_last_cell(has_flag("am") && !has_flag("xenl")) {}

void TerminalOutput::append_parameter(const std::string& capability, int value) {
    if (!capability.empty()) {
        m_buffer += without_padding(tiparm(capability.c_str(), value));
    }
}

void TerminalOutput::move_to(int y, int x) {
    if (y == m_y && x == m_x) {
        return;
    }
    m_buffer += without_padding(tiparm(m_cursor_address.c_str(), y, x));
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
        append(m_plain);
        now = Rendition{.foreground = -2, .background = -2};
    }
    if (rendition.bold && !now.bold) {
        append(m_bold);
    }
    if (rendition.blink && !now.blink) {
        append(m_blink);
    }
    if (rendition.reverse && !now.reverse) {
        append(m_reverse);
    }
    if (rendition.foreground >= 0 && rendition.foreground != now.foreground) {
        append_parameter(m_foreground, rendition.foreground);
    }
    if (rendition.background >= 0 && rendition.background != now.background) {
        append_parameter(m_background, rendition.background);
    }
    m_rendition = rendition;
}

// Past the last column the cursor waits for the next character (or has
// wrapped): where it stands is then not known.
void TerminalOutput::text(std::string_view glyphs, int cells) {
    m_buffer += glyphs;
    m_x += cells;
    if (m_x >= COLS) {
        m_y = -1;
        m_x = -1;
    }
}

bool TerminalOutput::may_write(int y, int x) const {
    return !(m_scrolls_at_last_cell && y == LINES - 1 && x == COLS - 1);
}

// A terminal that has gone takes nothing; the next wait finds out.
void TerminalOutput::flush() {
    write_all(m_fd, std::as_bytes(std::span(m_buffer)));
    m_buffer.clear();
}

void TerminalOutput::forget() {
    m_y = -1;
    m_x = -1;
    m_rendition.reset();
}

}  // namespace console
