// The page keys of the game: F1, F2 and F3 deliver single codes of their
// own (130, 131, 132) from the end of start-up on; ESC is 27.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"

namespace game {

inline const std::string f1_key = console::keys::code(130);
inline const std::string f2_key = console::keys::code(131);
inline const std::string f3_key = console::keys::code(132);
// While the word practice page is shown F1 delivers 132 and F2 133.
inline const std::string word_practice_back_key = console::keys::code(133);
inline const std::string escape_key = console::keys::code(console::keys::escape);
inline const std::string enter_key = console::keys::code(console::keys::enter);

// The page-key line on row 25 of the level's pages.
inline constexpr std::string_view page_key_line =
    "F1 for next page, F2 for last page, ESC for Menu.";

// Gives F1, F2 and F3 their usual codes 130, 131 and 132.
inline void give_page_key_codes(console::Console& console) {
    console.set_function_key_text(1, f1_key);
    console.set_function_key_text(2, f2_key);
    console.set_function_key_text(3, f3_key);
}

}  // namespace game
