// The end of a level: the replay question and the advance offer.
#include "game/replay.h"

namespace game {

GameScreen replay_question(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen advance_offer(console::Console&, GameState&) { return GameScreen::program_end; }

}  // namespace game
