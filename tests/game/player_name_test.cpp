// A long player name on the one-line texts that carry it: each is cut so
// that its line ends before the last column of its row, and the full name
// stays in the game state.
#include <string>

#include "race_backend.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// 80 characters, the most the name field takes; every cut shows where it is.
std::string longest_name() {
    std::string name;
    while (name.size() < 80) {
        name += "abcdefghijklmnopqrstuvwxyz";
    }
    return name.substr(0, 80);
}

// Regression: an 80-character name ran the status line onto row 24, whose
// line end scrolled the race board up one row for every item.
TEST(PlayerName, StatusLinesKeepToRow23) {
    const std::string name = longest_name();
    const struct {
        const char* name;
        GameScreen race;
        std::string line;
    } cases[] = {
        // Row 23 to column 79: 20 characters before the name ("    Your
        // score is 6 "), 25 after it (" and your maximimum is 6 "), so 34
        // of the name.
        {"letter race", GameScreen::letter_race,
         "    Your score is 6 " + name.substr(0, 34) + " and your maximimum is 6"},
        // 20 before, 23 after (" and your maximum is 0 "): 36 of the name.
        {"word race", GameScreen::word_race,
         "    Your score is 0 " + name.substr(0, 36) + " and your maximum is 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.state.player_name = name;
        if (c.race == GameScreen::letter_race) {
            rig.backend.set_typist(for_items(letter_typist(), 3, f1_key));
        } else {
            rig.press(f1_key, 5s);
        }
        rig.run_one(c.race);
        EXPECT_EQ(rig.row(23), c.line);
        EXPECT_EQ(rig.row(24), "");
        EXPECT_NE(rig.row(20).find("====="), std::string::npos) << "the board scrolled";
        EXPECT_EQ(rig.state.player_name, name);
    }
}

TEST(PlayerName, ResultsAndCongratulationsKeepTheNameOnTheirRow) {
    const std::string name = longest_name();
    const struct {
        const char* name;
        int errors;
        GameScreen results;
        int row;
        std::string line;
        int later_row;  // a row below, where the page goes on as it would
        std::string later_line;
    } cases[] = {
        // "You made 3 error(s) " is 20 characters, "." one: 58 of the name.
        {"letter results", 3, GameScreen::letter_results, 5,
         "You made 3 error(s) " + name.substr(0, 58) + ".", 7,
         "Your error(s) were the letters a,s,a,"},
        // From column 3, "You made 3 error(s) " ends in column 22, ". "
        // follows the name: 55 of it; the list then begins on the next row.
        {"word results", 3, GameScreen::word_results, 8,
         "  You made 3 error(s) " + name.substr(0, 55) + ".", 9,
         "Your errors were the letters a, s, a,"},
        // 39 characters of greeting, "." after: 39 of the name.
        {"congratulations", 0, GameScreen::letter_results, 6,
         "  Congratulations, you made no errors, " + name.substr(0, 39) + ".", 8,
         "  Press the enter key to proceed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.state.player_name = name;
        rig.state.error_count = c.errors;
        rig.state.error_list = {' ', 'a', 's', 'a'};
        rig.press(escape_key, 1ms);
        if (rig.run_one(c.results) == GameScreen::congratulations_page) {
            rig.run_one(GameScreen::congratulations_page);
        }
        EXPECT_EQ(rig.row(c.row), c.line);
        EXPECT_EQ(rig.row(c.later_row), c.later_line);
        EXPECT_EQ(rig.state.player_name, name);
    }
}

}  // namespace
}  // namespace game
