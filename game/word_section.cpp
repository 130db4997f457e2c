// The word section: introduction, additional instructions, word race and word results page.
#include "game/word_section.h"

namespace game {

GameScreen word_introduction(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen word_additional_instructions(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen word_race(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen word_results(console::Console&, GameState&) { return GameScreen::program_end; }

}  // namespace game
