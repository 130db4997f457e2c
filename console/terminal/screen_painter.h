// The screen model on the terminal: the 80x25 screen in the middle of the
// window, each cell as its code-page-437 glyph in its PC colours, the cursor
// where the model has it and in its shape. Only the cells that changed since
// the last paint are sent, those in the rendition in force first, through
// the terminal output, in one write an update; while the window is smaller
// than the screen, a message asking for a larger one takes its place.
//
// In 40-column mode each cell is two terminal cells wide, as on the PC: the
// glyph and then a blank in the same colours, so that text stays readable
// and spreads over the whole width.
#pragma once

#include <optional>
#include <string>

#include "console/cp437.h"
#include "console/screen.h"
#include "console/terminal/colour_pairs.h"
#include "console/terminal/terminal_output.h"

namespace console {

class ScreenPainter {
  public:
    ScreenPainter(TerminalOutput& output, Charset charset);

    // Paints `screen` and sends it to the terminal. When the window is
    // smaller than 80x25 it shows a message asking for a larger one instead
    // and returns false; the screen is then painted in full once it fits.
    bool paint(const Screen& screen);

    // Paints the last screen again, every cell (after a resize or when the
    // program comes back from Ctrl-Z).
    bool repaint();

    bool fits() const;

  private:
    void paint_all();
    // The changed cells in the rendition in force, or all the others.
    enum class Pass { in_force, others };
    void paint_changes(const Screen& screen);
    void paint_changes(const Screen& screen, std::optional<Rendition> in_force, Pass pass);
    void paint_row(int row);
    void paint_run(int row, int first, int last, Colour colour);
    void paint_cell(int row, int column, const Cell& cell);
    void place_cursor();
    void show_size_message();
    void show_message_line(int y, std::string line);
    Rendition normal_rendition() const;

    TerminalOutput& m_output;
    Charset m_charset;
    ColourPairs m_colours;
    Screen m_shown;
    bool m_whole = false;  // m_shown is what the terminal shows
    int m_top = 0;
    int m_left = 0;
    std::string m_run;  // the glyphs of the run being painted
};

}  // namespace console
