// The lookups of the word lists and drill lines by layout.
#include "game/layout_levels.h"

#include "game/layout_words.h"
#include "game/tables.h"

namespace game {

std::string_view layout_word(keyboard::Layout layout, int level, int number) {
    if (layout == keyboard::Layout::us) {
        return word(level, number);
    }
    return tabled_word(layout, level, number);
}

std::string_view layout_drill_line(keyboard::Layout layout, int level, int number) {
    if (layout == keyboard::Layout::us) {
        return drill_line(level, number);
    }
    return tabled_drill_line(layout, level, number);
}

}  // namespace game
