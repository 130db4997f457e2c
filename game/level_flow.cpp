// The level flow: level entry, finger guide page, after-letter branch and congratulations page.
#include "game/level_flow.h"

namespace game {

GameScreen level_entry(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen finger_guide_page(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen after_letter_branch(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen congratulations_page(console::Console&, GameState&) { return GameScreen::program_end; }

}  // namespace game
