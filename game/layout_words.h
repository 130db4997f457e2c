// The word lists and drill lines of quilldrift's levels on the layouts
// other than the US one, as scripts/make-layout-words makes them
// (layout_words.cpp is its output, kept in the source: the programs read no
// dictionary).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/tables.h"
#include "keyboard/layout.h"

namespace game {

struct LayoutLevelTexts {
    keyboard::Layout layout;
    // Each level's 40 words, then its 4 drill lines, level 1 first.
    std::array<std::array<std::string_view, words_per_level>, level_count> word_lists;
    std::array<std::array<std::string_view, drill_lines_per_level>, level_count> drill_lines;
};

// One entry for each layout of the game's levels but the US one.
std::span<const LayoutLevelTexts> layout_level_texts();

}  // namespace game
