// The letter pool moved key by key onto a layout.
#include "game/layout_pool.h"

#include "game/tables.h"
#include "keyboard/key_table.h"

namespace game {

std::string layout_letter_pool(keyboard::Layout layout) {
    return keyboard::remap_text(layout, letter_pool);
}

std::string layout_share(keyboard::Layout layout, int level) {
    return layout_letter_pool(layout).substr(0, static_cast<std::size_t>(pool_size_for(level)));
}

std::string layout_new_keys(keyboard::Layout layout, int level) {
    // Level 1 has no level below it, so it starts at 0 and gets its whole share.
    const int first = level == 1 ? 0 : pool_size_for(level - 1);
    const int count = pool_size_for(level) - first;
    // Begins where the previous level's share ends: on level 2, pool_size_for(1) characters are
    // skipped and the two that follow are returned.
    return layout_letter_pool(layout).substr(static_cast<std::size_t>(first),
                                             static_cast<std::size_t>(count));
}

}  // namespace game
