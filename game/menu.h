// The main menu and the player set-up: level, name and skill level.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

GameScreen main_menu(console::Console& console, GameState& state);

}  // namespace game
