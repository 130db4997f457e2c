// The game loop: runs the screens one after the other, from the title
// sequence to the end of the program.
#pragma once

#include <filesystem>

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

// Runs one screen and names the next.
GameScreen run_screen(GameScreen screen, console::Console& console, GameState& state);

// Runs the screens from `first` on the given state until the program ends.
void run_screens(console::Console& console, GameState& state, GameScreen first);

// Runs the game from the title sequence until the program ends, recording
// its races in `progress_log`. The class folder's SCORE.DTA, if it has
// one, is the table when the current folder has none (empty: no class).
void run_game(console::Console& console, progress::ProgressLog& progress_log,
              const std::filesystem::path& class_folder = {});

}  // namespace game
