// The PC's text colours on the terminal: a foreground of 0 to 15 (plus 16
// for blinking) on a background of 0 to 7, as the terminal's colours and
// attributes. Bright colours are the terminal's colours 8 to 15 when it has
// sixteen, and bold otherwise; a terminal without colours shows light
// backgrounds in reverse video.
#pragma once

#include "console/colour.h"

namespace console {

// How a cell is drawn: terminal colours (-1 where the terminal has none)
// and the attributes on top of them.
struct Rendition {
    short foreground = -1;
    short background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const Rendition&) const = default;
};

class ColourPairs {
  public:
    // From the loaded terminfo entry.
    ColourPairs();

    Rendition rendition(Colour colour) const;

  private:
    bool m_colours = false;
    bool m_sixteen = false;
};

}  // namespace console
