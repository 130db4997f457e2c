// The word section: introduction, additional instructions, word race and word results page.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

GameScreen word_introduction(console::Console& console, GameState& state);
GameScreen word_additional_instructions(console::Console& console, GameState& state);
GameScreen word_race(console::Console& console, GameState& state);
GameScreen word_results(console::Console& console, GameState& state);

}  // namespace game
