// Start-up: the title sequence and the start prompt.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

GameScreen title_sequence(console::Console& console, GameState& state);
GameScreen start_prompt(console::Console& console, GameState& state);

}  // namespace game
