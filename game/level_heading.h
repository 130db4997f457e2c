// The heading that names the level on a page of the game: a label, the level
// in printed-number form and the page's section word, then a line end, e.g.
// "LEVEL 12   LETTERS" written as "LEVEL", " 12 " and "  LETTERS".
#pragma once

#include <string_view>

#include "console/console.h"
#include "game/layout.h"

namespace game {

inline void write_level_heading(console::Console& console, Place place, std::string_view label,
                                int level, std::string_view section) {
    console.write_at(place.row, place.column, label);
    console.write_number(static_cast<float>(level));
    console.write(section);
    console.line_end();
}

}  // namespace game
