// The player name on the one-line texts of the race pages: the status
// lines, the results' error lines and the congratulations line. The name
// field takes 80 characters, so a long name would run such a line past its
// row; the line end after it would then fall on the next row, and on row 24
// scroll the race board up. The name is cut there to the room the row has
// left; the full name stays in the game state, the top-ten table and the
// file.
#pragma once

#include <algorithm>
#include <string_view>

#include "console/console.h"

namespace game {

// Writes the name at the cursor, cut so that it and the `after` characters
// that follow it end before the last column of the row: a text that
// reached the last column would wrap the cursor to the next row.
inline void write_player_name(console::Console& console, std::string_view name, std::size_t after) {
    const int room = console.screen().width() - console.column() - static_cast<int>(after);
    console.write(name.substr(0, static_cast<std::size_t>(std::max(room, 0))));
}

}  // namespace game
