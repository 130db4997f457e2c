// The screen model on the terminal: the 80x25 screen in the middle of the
// window, each cell as its code-page-437 glyph in its PC colours, the cursor
// where the model has it. Only the cells that changed since the last paint
// are sent, by the painter's own terminal output, in one write an update;
// ncurses clears the window for a full paint and shows the message asking
// for a larger window.
//
// In 40-column mode each cell is two terminal cells wide, as on the PC: the
// glyph and then a blank in the same colours, so that text stays readable
// and spreads over the whole width.
#pragma once

#include "console/cp437.h"
#include "console/screen.h"
#include "console/terminal/colour_pairs.h"
#include "console/cp437.h"
#include "console/terminal/terminal_output.h"

namespace console {

class ScreenPainter {
  public:
    ScreenPainter(Charset charset, int output_fd);
    // Leaves the terminal in plain attributes with the cursor at the
    // bottom left, where ncurses expects it when it gives the terminal back.
    ~ScreenPainter() { release(); }
    ScreenPainter(const ScreenPainter&) = delete;
    ScreenPainter& operator=(const ScreenPainter&) = delete;

    // Paints `screen` and sends it to the terminal. When the window is
    // smaller than 80x25 it shows a message asking for a larger one instead
    // and returns false; the screen is then painted in full once it fits.
    bool paint(const Screen& screen);

    // Paints the last screen again, every cell (after a resize or when the
    // program comes back from Ctrl-Z).
    bool repaint();

    // Before the terminal is given back (program end, Ctrl-Z).
    void release();

    bool fits() const;

  private:
    void paint_all();
    void paint_changes(const Screen& screen);
    void paint_cell(int row, int column, const Cell& cell);
    void place_cursor();
    void show_size_message();

    Charset m_charset;
    ColourPairs m_colours;
    TerminalOutput m_output;
    Screen m_shown;
    bool m_whole = false;  // m_shown is what the terminal shows
    bool m_drawn = false;  // something was drawn since the terminal was taken
    int m_top = 0;
    int m_left = 0;
    int m_cursor_mode = -1;  // curs_set's value in force; -1 unknown
};

}  // namespace console
