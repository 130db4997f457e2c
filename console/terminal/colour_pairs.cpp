// PC colours as curses colour pairs, each made the first time it is used.
#include "console/terminal/colour_pairs.h"

namespace console {

namespace {

// The curses colour of each PC colour 0 to 7, in the PC's order: black,
// blue, green, cyan, red, magenta, brown, light grey.
constexpr std::array<short, 8> pc_palette{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                          COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

constexpr int intensity = 8;

}  // namespace

ColourPairs::ColourPairs() : m_colours(has_colors()), m_sixteen(has_colors() && COLORS >= 16) {}

Rendition ColourPairs::rendition(Colour colour) {
    const int foreground = colour.foreground % blink_offset;
    const int background = colour.background % intensity;
    const bool bright = foreground >= intensity;
    Rendition rendition;
    if (colour.blinking()) {
        rendition.attributes |= A_BLINK;
    }
    if (bright && !m_sixteen) {
        rendition.attributes |= A_BOLD;
    }
    if (!m_colours) {
        if (background != 0) {
            rendition.attributes |= A_REVERSE;
        }
        return rendition;
    }
    if (foreground == normal_colours.foreground && background == normal_colours.background) {
        return rendition;  // pair 0, light grey on black: see CursesSession
    }
    const auto base = pc_palette[foreground % intensity];
    const auto terminal_foreground =
        static_cast<short>(bright && m_sixteen ? base + intensity : base);
    rendition.pair = pair(terminal_foreground, pc_palette[background]);
    return rendition;
}

// A terminal that runs out of pairs shows the rest in its default colours.
short ColourPairs::pair(short foreground, short background) {
    const auto index = static_cast<std::size_t>(foreground * 8 + background);
    if (m_pairs[index] == 0 && m_next_pair < COLOR_PAIRS) {
        init_pair(m_next_pair, foreground, background);
        m_pairs[index] = m_next_pair++;
    }
    return m_pairs[index];
}

}  // namespace console
