// The four instructions pages.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

// Each call returns only after the space bar is pressed, and names the screen to run next; the
// state is read for its layout.
GameScreen instructions_page_1(console::Console& console, GameState& state);
GameScreen instructions_page_2(console::Console& console, GameState& state);
GameScreen instructions_page_3(console::Console& console, GameState& state);
GameScreen instructions_page_4(console::Console& console, GameState& state);

}  // namespace game
