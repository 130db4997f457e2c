// Where the top-ten table lives and how a result reaches it. The table is
// the current folder's SCORE.DTA when one is there (a classroom's folder),
// else the class folder's (--class), so that a whole class plays for one
// table from wherever each student starts the game; otherwise the
// player's own, SCORE.DTA in the user's data folder, made from the
// delivered table when a result first enters it. The game never makes
// SCORE.DTA in the folder it was started from, nor in the class folder.
// A folder's table takes the result only where the folder's owner meant it
// to: it is read and written under its lock, through links only where
// their owners' rule lets the game follow them (link_rule.h), and never
// when it is write-protected or cannot be locked. The result then goes to
// the player's own table instead. When the own table cannot take it
// either (a read-only home, no home at all), the game tells why and goes
// on.
#pragma once

#include <filesystem>
#include <string>

#include "console/console.h"
#include "game/score_file.h"
#include "game/state.h"

namespace game {

// Decides whose table the game keeps; done once as the game starts. An
// empty `class_folder` names none.
TopTenFile locate_top_ten_file(console::Console& console,
                               const std::filesystem::path& class_folder = {});

// Where the result of one visit went.
enum class ResultPlace {
    table_shown,  // into the table shown (at `rank`), or nowhere: it did not enter
    own_table,  // into the player's own table, at `own_table`, as the table shown could not take it
    not_saved,  // nowhere, for the reason in `why`
};

struct TableVisit {
    TopTen table;  // the table to show
    int rank = 0;  // the rank the result took in the table shown; 0: none
    ResultPlace place = ResultPlace::table_shown;
    std::filesystem::path own_table;
    std::string why;
};

// Reads the table, enters the result when it is good enough and writes the
// table back, the table locked meanwhile: two games finishing together
// each enter their result into the table the other left. A wait for
// another game shows "Waiting for SCORE.DTA..." on row 25. A table that
// cannot be read is an error stop, as is a folder's table that cannot be
// written once it is locked.
TableVisit visit_table(console::Console& console, const TopTenFile& file, const ScoreEntry& result);

}  // namespace game
