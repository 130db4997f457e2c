// The top-ten table screen: the result of the level enters the table kept
// in SCORE.DTA when it is good enough, the table is shown with the rank
// entered last in this run marked, and the space bar leads to the menu.
// Where the table lives: top_ten_file.h.
#include "game/top_ten.h"

#include <algorithm>
#include <string>

#include "console/files/file_path.h"
#include "game/score_file.h"
#include "game/top_ten_file.h"

namespace game {

namespace {

// The best result of the level counts even when the last word race was
// weaker; the words per minute are those of the last word race.
ScoreEntry new_result(const GameState& state) {
    return ScoreEntry{storable_name(state.player_name), static_cast<float>(state.level),
                      std::max(state.score, state.best_score), state.typed_count};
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

// The table chosen when the game started; a test that runs this screen
// alone has it chosen here.
const TopTenFile& table_of_this_visit(console::Console& console, GameState& state) {
    if (!state.top_ten_file) {
        state.top_ten_file = locate_top_ten_file(console, state.class_folder);
    }
    return *state.top_ten_file;
}

// A table that could not take the result is shown as it stands, and the
// marks stay where they were: they belong to the table shown.
TableVisit enter_result(console::Console& console, GameState& state) {
    TableVisit visit = visit_table(console, table_of_this_visit(console, state), new_result(state));
    state.marked_rank = visit.rank > 0 ? visit.rank : state.marked_rank;
    draw_table(console, visit.table, state.marked_rank);
    return visit;
}

void write_prompt(console::Console& console) {
    console.empty_keyboard();
    console.line_end();
    console.write("PRESS THE SPACE BAR TO CONTINUE");
    console.line_end();
}

// Row 25 is free on this screen and never scrolls; the note keeps off the
// last column, where a write would wrap and scroll the screen. A path is
// drawn in the PC's characters, cut in the middle when it is long.
constexpr std::size_t note_width = 79;

void write_note(console::Console& console, const std::string& lead, const std::string& rest) {
    console.set_colour(console::normal_colours);
    console.write_at(25, 1, (lead + rest).substr(0, note_width));
}

void write_where_the_result_went(console::Console& console, const TableVisit& visit) {
    if (visit.place == ResultPlace::own_table) {
        const std::string lead = "Your result was written to ";
        write_note(console, lead,
                   console::pc_path_text(visit.own_table.string(), note_width - lead.size()));
    } else if (visit.place == ResultPlace::not_saved) {
        write_note(console, "Your result could not be saved: ", visit.why);
    }
}

void wait_for_space_bar(console::Console& console) {
    while (console.wait_key() != console::keys::space) {
    }
}

}  // namespace

GameScreen top_ten_table(console::Console& console, GameState& state) {
    const TableVisit visit = enter_result(console, state);
    write_prompt(console);
    write_where_the_result_went(console, visit);
    wait_for_space_bar(console);
    return GameScreen::main_menu;
}

}  // namespace game
