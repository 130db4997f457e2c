// The word lists and drill lines of quilldrift's levels in a layout. The
// US layout keeps the game's own tables; every other layout of the game's
// levels has lists of real words that the level's share of its pool types,
// and drill lines whose pattern groups ("fff fgf ggg") are moved key by key
// and whose words are such real words.
#pragma once

#include <string_view>

#include "keyboard/layout.h"

namespace game {

// Word `number` (1 to 40) of the level's word list in the layout. A layout
// that the game's levels are not made for, like a level or a number
// outside the tables, is a fault of the caller: std::out_of_range.
std::string_view layout_word(keyboard::Layout layout, int level, int number);

// Drill line `number` (1 to 4) of the level in the layout.
std::string_view layout_drill_line(keyboard::Layout layout, int level, int number);

}  // namespace game
