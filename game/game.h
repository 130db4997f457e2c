// The game loop: runs the screens one after the other, from the title
// sequence to the end of the program.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

// Runs one screen and names the next.
GameScreen run_screen(GameScreen screen, console::Console& console, GameState& state);

// Runs the game from `first` until the program ends.
void run_game(console::Console& console, GameScreen first = GameScreen::title_sequence);

}  // namespace game
