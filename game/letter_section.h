// The letter section: introduction page, letter race and letter results page.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

GameScreen letter_introduction(console::Console& console, GameState& state);
GameScreen letter_race(console::Console& console, GameState& state);
GameScreen letter_results(console::Console& console, GameState& state);

}  // namespace game
