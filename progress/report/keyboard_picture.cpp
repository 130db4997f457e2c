// The keyboard picture. A key is five columns wide: two blanks, its label
// and two shade glyphs. The rows stand as the keys of a real keyboard do:
// `q`, `a` and `z` lie 0.5, 0.75 and 1.25 keys right of `1` (2.5, 3.75 and
// 6.25 columns, drawn at 2, 4 and 6), so `q` stands below the gap between
// `1` and `2`; the space bar lies below `c` to `m`. An ISO keyboard's key
// left of `z` takes a part of the shift key, so its bottom row starts a key
// further left and `z` stays where it is.
#include "progress/report/keyboard_picture.h"

#include "progress/report/report_keyboard.h"

namespace progress {

namespace {

constexpr std::array<int, keyboard::keyboard_rows> row_indents = {0, 7, 9, 11, 21};
constexpr int key_width = 5;
constexpr int space_bar_glyphs = 9;
constexpr int space_bar_row = 4;

std::size_t row_indent(std::span<const keyboard::LayoutKey> keys, int row) {
    int indent = row_indents[static_cast<std::size_t>(row)];
    for (const keyboard::LayoutKey& key : keys) {
        if (key.row == row && key.us_key == keyboard::iso_extra_key) {
            indent -= key_width;
        }
    }
    return static_cast<std::size_t>(indent);
}

std::string glyphs(const TextPen& pen, Heat heat, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += pen.heat_glyph(heat);
    }
    return heat == Heat::not_typed ? text : pen.paint(pen.heat_bar_colour(heat), text);
}

// The label on the shade's background, the glyphs in its colour.
std::string key_cap(const TextPen& pen, const keyboard::LayoutKey& key, Heat heat) {
    if (key.row == space_bar_row) {
        const std::string side = glyphs(pen, heat, space_bar_glyphs);
        return side + pen.paint(pen.heat_colour(heat), "space") + side;
    }
    const std::string label = pen.character(key_character(key));
    return pen.paint(pen.heat_colour(heat), label) + glyphs(pen, heat, 2);
}

}  // namespace

std::string keyboard_picture(const TextPen& pen, keyboard::Layout layout,
                             const std::function<Heat(const keyboard::LayoutKey&)>& shade_of) {
    const std::span<const keyboard::LayoutKey> keys = keyboard::layout_keys(layout);
    std::string picture;
    for (int row = 0; row < keyboard::keyboard_rows; ++row) {
        std::string line(row_indent(keys, row), ' ');
        for (const keyboard::LayoutKey& key : keys) {
            if (key.row == row) {
                line += "  " + key_cap(pen, key, shade_of(key));
            }
        }
        picture += line + "\n";
    }
    return picture;
}

std::string shade_legend(const TextPen& pen, const std::array<std::string_view, 4>& texts,
                         std::string_view unshaded) {
    std::string line = " ";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        line += " " + glyphs(pen, static_cast<Heat>(i + 1), 2) + " " + std::string(texts[i]) + " ";
    }
    return line + " " + std::string(unshaded) + "\n";
}

}  // namespace progress
