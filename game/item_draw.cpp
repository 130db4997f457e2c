// The draw of an item number.
#include "game/item_draw.h"

namespace game {

int draw_item_number(console::Console& console, GameState& state, int n) {
    int k = 0;
    do {
        k = static_cast<int>(console::whole_part(console.random_number() * static_cast<float>(n))) +
            1;
    } while (k == state.last_drawn_index && n > 1);
    state.last_drawn_index = k;
    return k;
}

}  // namespace game
