// The four instructions pages.
#include "game/instructions.h"

namespace game {

GameScreen instructions_page_1(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen instructions_page_2(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen instructions_page_3(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen instructions_page_4(console::Console&, GameState&) { return GameScreen::program_end; }

}  // namespace game
