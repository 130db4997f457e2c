// Start-up: the title sequence and the start prompt.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

// The whole title sequence: the tunes, the title on a 40-column screen,
// then the 80-column screen with the page-key codes given and the
// keyboard emptied.
GameScreen title_sequence(console::Console& console, GameState& state);

// Waits for "I"/"i" (the instructions) or the space bar (the main menu).
GameScreen start_prompt(console::Console& console, GameState& state);

// The 40-column part of the title: the title drop, the credit line and the
// subtitle, held for a moment. The title sequence runs it; it stands on
// its own so that the finished title can be seen before the screen clears.
void draw_title(console::Console& console);

}  // namespace game
