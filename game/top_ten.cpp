// The top-ten table screen: the result of the level enters the table kept
// in SCORE.DTA when it is good enough, the table is shown with the rank
// entered last in this run marked, and the space bar leads to the menu.
#include "game/top_ten.h"

#include <algorithm>
#include <system_error>

#include "console/file_lock.h"
#include "game/score_file.h"

namespace game {

namespace {

// The best result of the level counts even when the last word race was
// weaker; the words per minute are those of the last word race.
ScoreEntry new_result(const GameState& state) {
    return ScoreEntry{storable_name(state.player_name), static_cast<float>(state.level),
                      std::max(state.score, state.best_score), state.typed_count};
}

bool file_missing(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
}

void draw_headings(console::Console& console) {
    console.clear();
    console.hide_cursor();
    console.write_at(5, 29, "THE TOP TEN SCORES");
    console.line_end();
    console.write_at(6, 29, "==================");
    console.line_end();
    console.write_at(8, 15, "NAME           LEVEL   SCORE  WORDS PER MINUTE");
    console.line_end();
    console.write_at(9, 15, "====           =====   =====  ================");
    console.line_end();
    console.line_end();
}

enum class Mark { none, stars };

// Tab columns put each number's sign place on the column of its heading.
// A long name pushes the rest of its line, and the ranks below, a row down.
void draw_entry(console::Console& console, const ScoreEntry& entry, Mark mark) {
    if (mark == Mark::stars) {
        console.write("     ********");
    }
    console.tab(15);
    console.write(entry.name);
    console.tab(30);
    console.write_number(entry.level);
    console.tab(38);
    console.write_number(entry.score);
    console.tab(49);
    console.write_number(entry.words_per_minute);
    if (mark == Mark::stars) {
        console.write(" **********");
    }
    console.line_end();
}

void draw_table(console::Console& console, const TopTen& table, int marked_rank) {
    draw_headings(console);
    for (int rank = 1; rank <= top_ten_ranks; ++rank) {
        draw_entry(console, table[static_cast<std::size_t>(rank - 1)],
                   rank == marked_rank ? Mark::stars : Mark::none);
    }
}

// The folder stays locked from reading the table to writing it, so that two
// games finishing together in one folder each enter their result into the
// table the other left. The folder is locked rather than the file, because
// a write puts a new file in place by rename and because the file may be
// missing. Without locks (the folder cannot be locked) it plays as alone.
void enter_result(console::Console& console, GameState& state) {
    const std::filesystem::path folder = console.current_directory();
    const std::filesystem::path path = folder / score_file_name;
    const console::FileLock lock(folder);
    // A missing file would lose the result; the delivered table stands in
    // for it and the file is made again.
    const bool missing = file_missing(path);
    TopTen table = missing ? delivered_top_ten() : read_top_ten(path);
    const int rank = place_result(table, new_result(state));
    if (rank > 0) {
        state.marked_rank = rank;
    }
    draw_table(console, table, state.marked_rank);
    if (rank > 0 || missing) {
        write_top_ten(path, table);
    }
}

void wait_for_space_bar(console::Console& console) {
    console.empty_keyboard();
    console.line_end();
    console.write("PRESS THE SPACE BAR TO CONTINUE");
    console.line_end();
    while (console.wait_key() != console::keys::space) {
    }
}

}  // namespace

GameScreen top_ten_table(console::Console& console, GameState& state) {
    enter_result(console, state);
    wait_for_space_bar(console);
    return GameScreen::main_menu;
}

}  // namespace game
