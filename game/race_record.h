// The record of a race that ends in its results page. While the race runs,
// its keys are tallied in the game state, in memory only; the results page
// hands the race to the progress log once, however often the page is shown
// again (F2 on the word practice page shows the letter results anew).
#pragma once

#include "console/console.h"
#include "console/keys.h"
#include "game/state.h"
#include "progress/progress_record.h"

namespace game {

// At a race's set-up: an empty tally, and the race not yet recorded.
void start_race_record(GameState& state, progress::RaceKind kind);

// A race left for another page than its results page is not recorded.
void drop_race_record(GameState& state);

// On the results page of `kind`, with the score and the words per minute
// as the page shows them: records the latest race if it is of that kind
// and not recorded yet.
void record_race(console::Console& console, GameState& state, progress::RaceKind kind);

// The character a wrong key stands for in the tally. The game's own codes
// of the function keys (130 to 133) are keys without a character, as the
// other function keys and the cursor keys are.
unsigned char tallied_character(console::Key key);

}  // namespace game
