// The level flow: level entry, finger guide page, after-letter branch and congratulations page.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

GameScreen level_entry(console::Console& console, GameState& state);
GameScreen finger_guide_page(console::Console& console, GameState& state);
GameScreen after_letter_branch(console::Console& console, GameState& state);
GameScreen congratulations_page(console::Console& console, GameState& state);

}  // namespace game
