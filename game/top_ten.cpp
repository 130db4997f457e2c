// The top-ten table kept in SCORE.DTA.
#include "game/top_ten.h"

namespace game {

GameScreen top_ten_table(console::Console&, GameState&) { return GameScreen::program_end; }

}  // namespace game
