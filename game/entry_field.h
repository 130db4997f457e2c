// The entry field of the menu and the player set-up: one line of keys typed
// at the cursor and ended by the space bar, kept in the key buffer.
#pragma once

#include "console/console.h"
#include "game/state.h"

namespace game {

// Whether Enter is taken as an ordinary key (the choice) or dropped (the name).
enum class EnterKey { stored, ignored };

// Reads keys into places 1 onward of the key buffer, echoing them at the
// cursor, until the space bar; returns the count of characters typed (the
// space not counted).
int run_entry_field(console::Console& console, GameState& state, EnterKey enter_key);

}  // namespace game
