// What the screen painter sends the terminal: cursor moves, renditions and
// text, each made from the terminal's own terminfo strings, gathered into
// one buffer and written at once. ncurses writes every stretch between two
// cursor moves on its own (four writes for a key echoed in keyhaven) and
// ends every update on a reset; each write to a terminal costs the kernel
// more than the bytes in it, and the reset is needed by nobody.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/terminal/colour_pairs.h"

namespace console {

// A terminfo string without its padding ("$<5>"), which only a terminal
// library knows how to send; "" when the terminal has no such string.
std::string terminfo_string(const char* name);

class TerminalOutput {
  public:
    // Reads the terminal's strings; after ncurses has set the terminal up.
    explicit TerminalOutput(int fd);

    // Terminal cells from 0, the window's own.
    void move_to(int y, int x);
    void set_rendition(const Rendition& rendition);
    // Text that fills `cells` cells from the cursor.
    void text(std::string_view glyphs, int cells);
    // Whether a cell may be written: the last cell of the window may not on
    // a terminal that scrolls as soon as it is written.
    bool may_write(int y, int x) const;
    // Sends what was gathered, in one write.
    void flush();
    // Someone else (ncurses) wrote to the terminal: where the cursor stands
    // and what rendition is in force are no longer known.
    void forget();

  private:
    void append(const std::string& sequence) { m_buffer += sequence; }
    void append_parameter(const std::string& capability, int value);

    int m_fd;
    std::string m_buffer;
    std::string m_cursor_address;
    std::string m_plain;
    std::string m_bold;
    std::string m_blink;
    std::string m_reverse;
    std::string m_foreground;
    std::string m_background;
    bool m_scrolls_at_last_cell;
    int m_y = -1;  // -1: not known
    int m_x = -1;
    std::optional<Rendition> m_rendition;  // nothing: not known
};

}  // namespace console
