// The letter section: introduction page, letter race and letter results page.
#include "game/letter_section.h"

namespace game {

GameScreen letter_introduction(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen letter_race(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen letter_results(console::Console&, GameState&) { return GameScreen::program_end; }

}  // namespace game
