// The game loop: runs the screens one after the other, from the title
// sequence to the end of the program.
#pragma once

#include <filesystem>
#include <string>

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

// Runs one screen and names the next.
GameScreen run_screen(GameScreen screen, console::Console& console, GameState& state);

// Runs the screens from `first` on the given state until the program ends.
void run_screens(console::Console& console, GameState& state, GameScreen first);

// What the command line chose for the game: the class folder, whose
// SCORE.DTA is the table when the current folder has none (empty: no
// class), the focus keys of --adapt, which the draws favour (none: the
// plain draws), and the keyboard layout the levels are played in.
struct GameChoices {
    std::filesystem::path class_folder;
    std::string focus_keys;
    keyboard::Layout layout = keyboard::Layout::us;
};

// Runs the game from the title sequence until the program ends, recording
// its races in `progress_log`, with what the command line chose.
void run_game(console::Console& console, progress::ProgressLog& progress_log,
              const GameChoices& choices = {});

}  // namespace game
