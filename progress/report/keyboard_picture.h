// A picture of the keyboard: the keys of a layout in rows staggered as on
// a real keyboard (`1` above and half a key left of `q`; on the ISO
// keyboards of uk, de and fr the key left of `z` as well), each key shaded
// on the report's scale from good to bad, with the shade glyphs beside the
// colour so that the picture does not rely on colour alone; and its legend.
// The error map draws one; any other figure per key can draw another.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "keyboard/key_table.h"
#include "progress/report/report_model.h"
#include "progress/report/text_pen.h"

namespace progress {

// The picture's lines, each ending in a line end.
std::string keyboard_picture(const TextPen& pen, keyboard::Layout layout,
                             const std::function<Heat(const keyboard::LayoutKey&)>& shade_of);

// One line: a swatch and a text for each shade from good to bad, and what
// a key without a shade means.
std::string shade_legend(const TextPen& pen, const std::array<std::string_view, 4>& texts,
                         std::string_view unshaded);

}  // namespace progress
