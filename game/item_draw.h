// The draw of an item number, shared by the two races and the word practice
// page: never the same number twice in a row, across all three.
#pragma once

#include "console/console.h"
#include "game/state.h"

namespace game {

// A whole number from 1 to n, drawn again while it equals the last drawn
// index, which it then becomes.
int draw_item_number(console::Console& console, GameState& state, int n);

}  // namespace game
