// PC colours as the terminal's colours and attributes.
#include "console/terminal/colour_pairs.h"

#include <array>

#include "console/terminal/terminfo.h"

namespace console {

namespace {

// The terminal's colour numbers, in the order of the ANSI colours.
enum TerminalColour : short { black, red, green, yellow, blue, magenta, cyan, white };

// The terminal colour of each PC colour 0 to 7, in the PC's order: black,
// blue, green, cyan, red, magenta, brown, light grey.
constexpr std::array<short, 8> pc_palette{black, blue, green, cyan, red, magenta, yellow, white};

constexpr int intensity = 8;

// A terminal has colours when its entry counts them and can set them, by
// the ANSI strings, the older ones or colour pairs.
bool has_colours() {
    const auto has = [](const char* name) { return !terminfo_string(name).empty(); };
    return terminfo_number("colors") >= 0 && terminfo_number("pairs") >= 0 &&
           ((has("setaf") && has("setab")) || (has("setf") && has("setb")) || has("scp"));
}

}  // namespace

ColourPairs::ColourPairs()
    : m_colours(has_colours()), m_sixteen(m_colours && terminfo_number("colors") >= 16) {}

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
