// The lookups of the word lists and drill lines by layout.
#include "game/layout_levels.h"

#include <stdexcept>

#include "game/layout_words.h"
#include "game/tables.h"

namespace game {

namespace {

const LayoutLevelTexts& texts_of(keyboard::Layout layout) {
    for (const LayoutLevelTexts& texts : layout_level_texts()) {
        if (texts.layout == layout) {
            return texts;
        }
    }
    throw std::out_of_range("the game's levels are not made for this layout");
}

std::size_t place(int number) {
    return static_cast<std::size_t>(number - 1);
}

}  // namespace

std::string_view layout_word(keyboard::Layout layout, int level, int number) {
    if (layout == keyboard::Layout::us) {
        return word(level, number);
    }
    return texts_of(layout).word_lists.at(place(level)).at(place(number));
}

std::string_view layout_drill_line(keyboard::Layout layout, int level, int number) {
    if (layout == keyboard::Layout::us) {
        return drill_line(level, number);
    }
    return texts_of(layout).drill_lines.at(place(level)).at(place(number));
}

}  // namespace game
