// The opening exercises with their keystroke check, and the word practice page.
#include "game/exercises.h"

namespace game {

GameScreen exercise_1(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen exercise_2(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen exercise_3(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen exercise_4(console::Console&, GameState&) { return GameScreen::program_end; }

GameScreen word_practice_page(console::Console&, GameState&) { return GameScreen::program_end; }

}  // namespace game
