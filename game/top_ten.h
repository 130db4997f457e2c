// The top-ten table kept in SCORE.DTA.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

GameScreen top_ten_table(console::Console& console, GameState& state);

}  // namespace game
