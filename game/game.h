// The game loop: runs the screens one after the other, from the title
// sequence to the end of the program.
#pragma once

#include <string>

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

// Runs one screen and names the next.
GameScreen run_screen(GameScreen screen, console::Console& console, GameState& state);

// Runs the screens from `first` on the given state until the program ends.
void run_screens(console::Console& console, GameState& state, GameScreen first);

// Runs the game from the title sequence until the program ends, recording
// its races in `progress_log`. The draws favour the focus keys of --adapt
// (none: the plain draws).
void run_game(console::Console& console, progress::ProgressLog& progress_log,
              std::string focus_keys = {});

}  // namespace game
