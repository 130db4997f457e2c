// The opening exercises with their keystroke check, and the word practice page.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

GameScreen exercise_1(console::Console& console, GameState& state);
GameScreen exercise_2(console::Console& console, GameState& state);
GameScreen exercise_3(console::Console& console, GameState& state);
GameScreen exercise_4(console::Console& console, GameState& state);
GameScreen word_practice_page(console::Console& console, GameState& state);

}  // namespace game
