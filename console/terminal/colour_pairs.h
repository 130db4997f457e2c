// The PC's text colours on the terminal: a foreground of 0 to 15 (plus 16
// for blinking) on a background of 0 to 7, as a curses colour pair and
// attributes. Bright colours are the terminal's colours 8 to 15 when it has
// sixteen, and bold otherwise; a terminal without colours shows light
// backgrounds in reverse video.
#pragma once

#include <array>

#include "console/colour.h"
#include "console/terminal/curses_api.h"

namespace console {

struct Rendition {
    attr_t attributes = A_NORMAL;
    short pair = 0;
};

class ColourPairs {
  public:
    // After start_color(), when the terminal has colours.
    ColourPairs();

    Rendition rendition(Colour colour);

  private:
    short pair(short foreground, short background);

    static constexpr int pc_colours = 16 * 8;  // foregrounds 0 to 15 on backgrounds 0 to 7
    bool m_colours = false;
    bool m_sixteen = false;
    std::array<short, pc_colours> m_pairs{};  // 0: not made yet
    short m_next_pair = 1;
};

}  // namespace console
