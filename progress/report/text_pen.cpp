// Glyphs, colours, bars and dates of the text report.
#include "progress/report/text_pen.h"

#include <algorithm>
#include <cmath>

namespace progress {

namespace {

// Draws the report's bars, strips and shades as strings and cuts record times to the forms it
// shows. The TextPen methods take their glyphs from one of two constant tables, chosen by charset,
// and add colour through paint, which leaves text alone when colour is off. Painted text holds
// escape sequences and UTF-8 glyphs of several bytes, so widths are measured with columns_of and
// filled with pad, never by string length. The time functions test the stored form before they cut
// at fixed positions.
struct Glyphs {
    std::string_view full;
    std::array<std::string_view, 8> eighths;  // a column filled 0/8 to 7/8
    std::string_view mark;
    std::string_view baseline;
    std::array<std::string_view, 5> heat;  // by Heat
    std::string_view beyond_top;           // a bar's end past its scale
    std::string_view below_low;            // a strip's mark below its scale
    std::string_view change;               // from a figure to a later one
};

// The values are matched to the fields of Glyphs by position, so a field added or moved there must
// be moved in both tables.
constexpr Glyphs utf8_glyphs{
    "\u2588",
    {"", "\u258F", "\u258E", "\u258D", "\u258C", "\u258B", "\u258A", "\u2589"},
    "\u25CF",
    "\u00B7",
    {" ", "\u2591", "\u2592", "\u2593", "\u2588"},
    "\u25B6",
    "\u25C0",
    "\u2192"};

constexpr Glyphs ascii_glyphs{
    "#", {"", "", "", "", "+", "+", "+", "+"}, "o", ".", {" ", ".", ":", "*", "#"}, ">", "<", "->"};

// From blue for good to red for bad, through cyan and yellow: hues that
// readers who confuse red and green still tell apart, each also darker or
// lighter than its neighbours, and the worst the most saturated. The
// shade glyphs beside them say the same without colour.
constexpr std::array<std::string_view, 5> heat_colours = {"2", "97;44", "30;106", "30;103",
                                                          "1;97;101"};
// Both colour tables are indexed by the numeric value of Heat, so their order must follow its
// enumerators.
constexpr std::array<std::string_view, 5> heat_bar_colours = {"2", "94", "96", "93", "1;91"};

const Glyphs& glyphs(bool utf8) {
    return utf8 ? utf8_glyphs : ascii_glyphs;
}

}  // namespace

std::string TextPen::paint(std::string_view sgr, std::string_view text) const {
    if (!colour() || text.empty()) {
        return std::string(text);
    }
    // The closing sequence resets every attribute, so text painted inside other painted text would
    // end the outer colour as well.
    return "\x1b[" + std::string(sgr) + "m" + std::string(text) + "\x1b[0m";
}

std::string TextPen::character(unsigned char code) const {
    return console::glyph_text(code, m_style.charset);
}

std::string TextPen::bar(double value, double top, int width, std::string_view sgr) const {
    const Glyphs& g = glyphs(utf8());
    // The arrow takes the last column: 120 on a scale to 100 with a width of 24 is 23 full blocks
    // and the arrow. The width stays the same, so the figures after the bar keep their place.
    if (value > top && top > 0 && width > 0) {
        std::string text;
        for (int i = 1; i < width; ++i) {
            text += g.full;
        }
        return paint(sgr, text + std::string(g.beyond_top));
    }
    const double share = top > 0 ? value / top : 0;
    // A share that is not a number would pass through clamp, and its conversion to int would be
    // undefined; it counts as an empty bar instead.
    const double cells = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) * width : 0;
    const int whole = static_cast<int>(cells);
    // The remainder is below one column, so the index is at most 7. For 55 of 80 on 24 columns,
    // cells is 16.5: 16 full blocks and the glyph for 4/8.
    const auto eighths = static_cast<std::size_t>((cells - whole) * 8);
    std::string text;
    for (int i = 0; i < whole; ++i) {
        text += g.full;
    }
    // A full bar has no column left for a partial glyph.
    if (whole < width) {
        text += g.eighths[eighths];
    }
    // Padding comes after painting, so the blanks stay outside the colour.
    return pad(paint(sgr, text), static_cast<std::size_t>(width));
}

std::string TextPen::strip(std::optional<float> accuracy, int low, int width) const {
    if (!accuracy) {
        return std::string(static_cast<std::size_t>(width), ' ');
    }
    const Glyphs& g = glyphs(utf8());
    const bool below = *accuracy < static_cast<float>(low);
    // `low` must be below 100, or this divides by zero. With low 80 and width 12, 95 % lies at
    // 0.75 of the 11 steps, 8.25, and marks column 8 counted from 0. A value below `low` is
    // clamped to column 0, where its arrow goes.
    const double place = (std::clamp<double>(*accuracy, low, 100) - low) / (100 - low);
    const int marked = static_cast<int>(std::lround(place * (width - 1)));
    std::string text;
    for (int i = 0; i < width; ++i) {
        const std::string_view mark = below ? g.below_low : g.mark;
        text += i == marked ? paint(sgr::mark, mark) : std::string(g.baseline);
    }
    return text;
}

std::string TextPen::heat_glyph(Heat heat) const {
    return std::string(glyphs(utf8()).heat[static_cast<std::size_t>(heat)]);
}

std::string TextPen::beyond_top_glyph() const {
    return std::string(glyphs(utf8()).beyond_top);
}

std::string TextPen::below_low_glyph() const {
    return std::string(glyphs(utf8()).below_low);
}

std::string TextPen::change_glyph() const {
    return std::string(glyphs(utf8()).change);
}

std::string_view TextPen::heat_colour(Heat heat) const {
    return heat_colours[static_cast<std::size_t>(heat)];
}

std::string_view TextPen::heat_bar_colour(Heat heat) const {
    return heat_bar_colours[static_cast<std::size_t>(heat)];
}

std::string date_of(std::string_view time) {
    if (!is_record_time(time)) {
        return "----------";
    }
    return std::string(time.substr(0, 10));
}

std::string axis_time_of(std::string_view time) {
    if (!is_record_time(time)) {
        return "----- -----";
    }
    // Characters 5 to 9 are the month and day, 11 to 15 the hour and minute; the separator at 10
    // is replaced by a blank.
    return std::string(time.substr(5, 5)) + " " + std::string(time.substr(11, 5));
}

std::string moment_of(std::string_view time) {
    if (!is_record_time(time)) {
        return "---------- -----";
    }
    return date_of(time) + " " + std::string(time.substr(11, 5));
}

std::size_t columns_of(std::string_view text) {
    // Escape sequences take no column; UTF-8 continuation bytes neither.
    std::size_t columns = 0;
    bool in_escape = false;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (in_escape) {
            // Only a sequence that ends in 'm' is recognised, the kind paint writes; after any
            // other one the text up to the next 'm' would go uncounted.
            in_escape = code != 'm';
        } else if (code == 0x1b) {
            in_escape = true;
        } else if ((code & 0xC0) != 0x80) {
            ++columns;
        }
    }
    return columns;
}

std::string pad(std::string_view text, std::size_t columns) {
    const std::size_t used = columns_of(text);
    // Text wider than `columns` is returned whole, not cut; the comparison keeps the unsigned
    // subtraction from wrapping round.
    return std::string(text) + std::string(used < columns ? columns - used : 0, ' ');
}

}  // namespace progress
