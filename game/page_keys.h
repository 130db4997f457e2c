// The page keys of the game: F1, F2 and F3 deliver single codes of their
// own (130, 131, 132) from the end of start-up on; ESC is 27.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"

namespace game {

inline constexpr console::Key f1_key = console::keys::character(130);
inline constexpr console::Key f2_key = console::keys::character(131);
inline constexpr console::Key f3_key = console::keys::character(132);
// While the word practice page is shown F1 delivers 132 and F2 133.
inline constexpr console::Key word_practice_back_key = console::keys::character(133);
inline constexpr console::Key escape_key = console::keys::escape;
inline constexpr console::Key enter_key = console::keys::enter;

// The page-key line on row 25 of the level's pages.
inline constexpr std::string_view page_key_line =
    "F1 for next page, F2 for last page, ESC for Menu.";

// Gives function key n the page key `code` as its text, so that a press
// delivers that single code.
inline void give_function_key(console::Console& console, int n, console::Key code) {
    console.set_function_key_text(n, code.text());
}

// Gives F1, F2 and F3 their usual codes 130, 131 and 132.
inline void give_page_key_codes(console::Console& console) {
    give_function_key(console, 1, f1_key);
    give_function_key(console, 2, f2_key);
    give_function_key(console, 3, f3_key);
}

}  // namespace game
