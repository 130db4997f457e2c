// Start-up: the title sequence and the start prompt.
#include "game/start_up.h"

namespace game {

GameScreen title_sequence(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen start_prompt(console::Console&, GameState&) { return GameScreen::program_end; }

}  // namespace game
