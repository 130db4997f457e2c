// The level flow: level entry, finger guide page, after-letter branch and congratulations page.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

// The first page of a level for the player's skill level: the letter
// section's introduction for Advanced players, the finger guide page for
// the others. The menu and the level entry start a level by this rule.
GameScreen level_start(const GameState& state);

GameScreen level_entry(console::Console& console, GameState& state);
GameScreen finger_guide_page(console::Console& console, GameState& state);
GameScreen after_letter_branch(console::Console& console, GameState& state);
GameScreen congratulations_page(console::Console& console, GameState& state);

}  // namespace game
