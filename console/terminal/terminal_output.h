// Everything the programs send their terminal: taking it for the screen and
// giving it back, clears, cursor moves, renditions, the cursor's shape and
// text, each made from the terminal's own terminfo strings, gathered into
// one buffer and written at once. One writer knows what the terminal
// shows: where the cursor stands, which rendition and cursor shape are in
// force, and so what a change needs to send and nothing more.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/terminal/colour_pairs.h"

namespace console {

struct WindowSize {
    int rows = 0;
    int columns = 0;
};

// Terminal cells from 0, the window's own.
struct CellArea {
    int top = 0;
    int left = 0;
    int rows = 0;
    int columns = 0;
};

enum class CursorShape { hidden, underline, block };

// How the terminal is given back: for a while (Ctrl-Z) or at the end.
enum class Leaving { for_a_while, for_good };

// The strings of the loaded terminfo entry that the output sends.
struct TerminalStrings {
    TerminalStrings();

    std::string cursor_address, carriage_return, clear, clear_to_line_end, scroll_region;
    std::string alternate_screen_on, alternate_screen_off, keypad_on, keypad_off;
    std::string insert_off, wrap_on, wrap_off;
    std::string plain, bold, blink, reverse, foreground, background, default_colours;
    std::string cursor_hidden, cursor_underline, cursor_block, bell, flash;
    bool wraps = false;                 // am
    bool scrolls_at_last_cell = false;  // am without xenl
    bool erases_in_colour = false;      // bce
};

class TerminalOutput {
  public:
    // Reads the strings of the loaded terminfo entry; `fd` is the terminal.
    TerminalOutput(int fd, WindowSize size);

    WindowSize size() const { return m_size; }
    void resize(WindowSize size) { m_size = size; }

    // Into screen mode: the alternate screen, the scroll region over the
    // whole window, plain attributes, insert mode off, wrapping as the
    // terminal does it, the keypad sending its key strings (those that
    // terminfo lists), and the cursor's shape as the screen last had it.
    void take();
    // Back out of it: plain attributes and colours, the cursor normal at
    // the bottom left, the normal screen, the keypad mode off. At the end
    // the bottom row is erased first, and the cursor then stands at the
    // bottom left of the normal screen too, where the text of the last
    // screen is printed afterwards, if a screen was ever drawn.
    void give_back(Leaving leaving);
    // What a crash sends, written by its handler: the normal screen, the
    // keypad mode off, the cursor shown, plain attributes.
    std::string crash_reset() const;

    // The whole window in the rendition in force. A terminal that erases in
    // the colours in force (or has none) is cleared at once; on any other the
    // blanks are written, those in `painted` left out for the caller to
    // paint next.
    void clear(const CellArea& painted = {});
    void move_to(int y, int x);
    void set_rendition(const Rendition& rendition);
    // The rendition in force; nothing while it is not known.
    const std::optional<Rendition>& rendition() const { return m_rendition; }
    void set_cursor(CursorShape shape);
    // Whether the terminal can hide the cursor at all.
    bool hides_cursor() const { return !m_strings.cursor_hidden.empty(); }
    // Text that fills `cells` cells from the cursor.
    void text(std::string_view glyphs, int cells);
    // Whether a cell may be written: the last cell of the window may not on
    // a terminal that scrolls as soon as it is written.
    bool may_write(int y, int x) const;
    // The bell, or a flash of the screen on a terminal without one; at once.
    void ring_bell();
    // Sends what was gathered, in one write.
    void flush();

  private:
    void append(const std::string& sequence) { m_buffer += sequence; }
    void append_parameter(const std::string& capability, int value);
    void append_colour(const std::string& capability, std::array<std::string, 16>& made,
                       int colour);
    void plain_rendition();
    void blank(int y, int from, int to);
    void blank_row(int y, const CellArea& painted);
    const std::string& shape_string(CursorShape shape) const;
    void forget_position();

    int m_fd;
    TerminalStrings m_strings;
    WindowSize m_size;
    std::string m_buffer;
    int m_y = -1;  // -1: not known
    int m_x = -1;
    std::optional<Rendition> m_rendition;  // nothing: not known
    std::optional<CursorShape> m_cursor;   // nothing: never set
    bool m_drawn = false;                  // text was ever written
    // The colour switches made so far, by colour (empty: not made yet).
    // Filling in terminfo's parameters takes thousands of instructions, and
    // a screen switches between the same few colours all the time.
    std::array<std::string, 16> m_foregrounds;
    std::array<std::string, 16> m_backgrounds;
};

}  // namespace console
