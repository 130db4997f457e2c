// The word lists and drill lines of quilldrift's levels on the layouts
// other than the US one, as scripts/make-layout-words makes them
// (layout_words.cpp is its output, kept in the source: the programs read no
// dictionary).
#pragma once

#include <span>
#include <string_view>

#include "game/tables.h"
#include "keyboard/layout.h"

namespace game {

// The layouts the tables hold: each layout of the game's levels but the US
// one.
std::span<const keyboard::Layout> tabled_layouts();

// Word `number` (1 to 40) and drill line `number` (1 to 4) of the level on
// a layout the tables hold; std::out_of_range for any other layout, level
// or number.
std::string_view tabled_word(keyboard::Layout layout, int level, int number);
std::string_view tabled_drill_line(keyboard::Layout layout, int level, int number);

}  // namespace game
