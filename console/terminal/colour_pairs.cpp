// PC colours as the terminal's colours and attributes.
#include "console/terminal/colour_pairs.h"

#include <array>

#include "console/terminal/curses_api.h"

namespace console {

namespace {

// The terminal colour of each PC colour 0 to 7, in the PC's order: black,
// blue, green, cyan, red, magenta, brown, light grey.
constexpr std::array<short, 8> pc_palette{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                          COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

constexpr int intensity = 8;

}  // namespace

ColourPairs::ColourPairs() : m_colours(has_colors()), m_sixteen(has_colors() && COLORS >= 16) {}

// Every colour is sent as it is, light grey on black included, so that a
// terminal with a light theme shows the screen as the PC did.
Rendition ColourPairs::rendition(Colour colour) const {
    const int foreground = colour.foreground % blink_offset;
    const int background = colour.background % intensity;
    const bool bright = foreground >= intensity;
    Rendition rendition;
    rendition.blink = colour.blinking();
    rendition.bold = bright && !m_sixteen;
    if (!m_colours) {
        rendition.reverse = background != 0;
        return rendition;
    }
    const short base = pc_palette[foreground % intensity];
    rendition.foreground = static_cast<short>(bright && m_sixteen ? base + intensity : base);
    rendition.background = pc_palette[background];
    return rendition;
}

}  // namespace console
