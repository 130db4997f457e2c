// The drawing tools of the text report: the glyphs of the charset, colour
// when it is on, bars of block characters, and the program's own date form
// for the record times. Every piece of stored text goes through here, so
// that nothing read from the database reaches the terminal as a control
// byte.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "progress/report/report_model.h"

namespace progress {

enum class Colouring { none, ansi };

// How the text report is drawn: in colour or not, in block characters or
// in ASCII.
struct TextStyle {
    Colouring colouring = Colouring::none;
    console::Charset charset = console::Charset::utf8;
};

// SGR parameters of the report's colours.
namespace sgr {
inline constexpr std::string_view heading = "1";
inline constexpr std::string_view bar = "36";
inline constexpr std::string_view mark = "33";
inline constexpr std::string_view faint = "2";
}  // namespace sgr

class TextPen {
  public:
    explicit TextPen(TextStyle style) : m_style(style) {}

    bool utf8() const { return m_style.charset == console::Charset::utf8; }
    bool colour() const { return m_style.colouring == Colouring::ansi; }

    // `text` in the colour, or as it is when colour is off.
    std::string paint(std::string_view sgr, std::string_view text) const;
    // A code-page-437 character as the charset draws it.
    std::string character(unsigned char code) const;
    // A bar `value / top` of `width` columns, in eighths of a column in
    // UTF-8 and whole columns in ASCII, painted in `sgr` and blank-padded
    // to the width; a value past the top fills it and ends in an arrow.
    std::string bar(double value, double top, int width, std::string_view sgr) const;
    // The accuracy strip: a baseline from `low` to 100 % with a mark at the
    // value, or an arrow at its left end for a value below `low`.
    std::string strip(std::optional<float> accuracy, int low, int width) const;
    std::string heat_glyph(Heat heat) const;
    // The arrows of a bar past its top and of a strip's mark below its low end.
    std::string beyond_top_glyph() const;
    std::string below_low_glyph() const;
    // The arrow from a figure to a later one: "→", "->" in ASCII.
    std::string change_glyph() const;
    // The key labels' background of a shade, and the foreground of its
    // glyphs and bars.
    std::string_view heat_colour(Heat heat) const;
    std::string_view heat_bar_colour(Heat heat) const;

  private:
    TextStyle m_style;
};

// "YYYY-MM-DD", and "MM-DD HH:MM" for the chart's axis; dashes for a time
// that is not in the stored form.
std::string date_of(std::string_view time);
std::string axis_time_of(std::string_view time);
// "YYYY-MM-DD HH:MM".
std::string moment_of(std::string_view time);

// printf-style formatting into a string of at most 255 bytes.
std::string format(const char* pattern, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// `text` and blanks up to `columns` columns; the text's columns are counted
// as the UTF-8 characters it holds.
std::string pad(std::string_view text, std::size_t columns);
std::size_t columns_of(std::string_view text);

}  // namespace progress
