// Where the top-ten table lives and how a result reaches it. The table is
// the current folder's SCORE.DTA when one is there (a classroom's folder);
// otherwise the player's own, SCORE.DTA in the user's data folder, made from
// the delivered table the first time. The game never makes SCORE.DTA in the
// folder it was started from. A folder's table that the player may not
// write (made read-only by its owner) is shown as it is, and a result that
// would enter it goes to the player's own table instead.
#pragma once

#include <filesystem>
#include <optional>

#include "console/console.h"
#include "game/score_file.h"
#include "game/state.h"

namespace game {

// Decides whose table the game keeps; done once when the game starts.
TopTenFile locate_top_ten_file(console::Console& console);

// The player's own table, its folder made when missing (an error stop when
// no data folder of the user's can be told).
std::filesystem::path own_table(console::Console& console);

// Locks the folder of the table for the visit: two games finishing together
// in one folder each enter their result into the table the other left. A
// wait for another game shows "Waiting for SCORE.DTA..." on row 25.
console::FileLock lock_table(console::Console& console, const std::filesystem::path& path);

// The table as read for one visit, under the lock of its folder.
struct TableRead {
    TopTen table;
    // The player's own table was missing and was made from the delivered
    // one: it is written even when no result enters.
    bool made = false;
    // The player may not write it; a result goes to the own table instead.
    bool write_protected = false;
};

TableRead read_table(console::Console& console, const TopTenFile& file);
void write_table(console::Console& console, const std::filesystem::path& path, const TopTen& table);

// Enters the result into the player's own table (making the folder and the
// table when they are missing) and returns where that table is.
std::filesystem::path enter_in_own_table(console::Console& console, const ScoreEntry& result);

}  // namespace game
