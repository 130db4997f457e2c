// The main menu and the player set-up: level, name and skill level.
#include "game/menu.h"

namespace game {

GameScreen main_menu(console::Console&, GameState&) { return GameScreen::program_end; }

}  // namespace game
