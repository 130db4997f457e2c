// The end of a level: the replay question and the advance offer.
#pragma once

#include "console/console.h"
#include "game/game_screen.h"
#include "game/state.h"

namespace game {

GameScreen replay_question(console::Console& console, GameState& state);
GameScreen advance_offer(console::Console& console, GameState& state);

}  // namespace game
