// The keystroke check shared by the opening exercises and the word practice
// page: every key is compared with the expected character, a wrong one is
// beeped and explained on the message row, and the page keys end the check.
#pragma once

#include <string_view>

#include "console/console.h"
#include "game/state.h"

namespace game {

// What a run of the check reports to the page that ran it.
enum class CheckOutcome {
    completed,  // every character of the expected text was typed correctly
    next_page,  // code 130: F1
    last_page,  // code 131: F2
    forward,    // code 132: F3 on the exercise pages; F1 or F3 on the word practice page
    back,       // code 133: F2 on the word practice page
    menu,       // ESC
};

inline constexpr int expected_text_row = 11;
inline constexpr int typing_row = 12;
inline constexpr int message_row = 14;

// Runs the check on `expected` (at least one character), which the caller
// has drawn on the expected-text row. Keys go to the key buffer, place p for
// the key typed at position p. On completion the typing row is left blank;
// on a page key the typing and message rows stay as they stand.
CheckOutcome keystroke_check(console::Console& console, GameState& state,
                             std::string_view expected);

// 80 blanks from column 1: clears a whole row of the 80-column screen.
void blank_row(console::Console& console, int row);

}  // namespace game
