// The main menu, the player set-up and the entry field they type into.
#include "game/menu.h"

#include <chrono>
#include <string>
#include <vector>

#include "console/keys.h"
#include "game/entry_field.h"
#include "game/tables.h"
#include "game_fixture.h"

namespace game {
namespace {

using std::chrono::milliseconds;

const std::string backspace = console::keys::backspace.text();
const std::string enter = console::keys::enter.text();
const std::string choice_refusal = "YOU MUST ENTER A NUMBER FROM 1 TO 17";
const std::string asterisks(66, '*');
const std::string skill_question =
    "Are you a Beginning, Intermediate or Advanced touch typist (B/I/A)?";

class MenuTest : public GameTest {
  protected:
    // Each key comes a moment after the one before, so that the keyboard
    // emptied before the name and before the skill level drops none of them.
    void type_later(std::string_view text) { terminal.backend.type(text, milliseconds(1)); }

    // A whole visit: choice, name and skill level.
    GameScreen answer(std::string_view choice, std::string_view name, std::string_view skill) {
        type_later(choice);
        type_later(name);
        type_later(skill);
        return run_one(GameScreen::main_menu);
    }

    std::size_t beeps() const {
        std::size_t count = 0;
        for (const auto& played : terminal.backend.played()) {
            count += played.tone.kind == console::ToneKind::beep;
        }
        return count;
    }

    int rows_showing(const std::string& text) const {
        int count = 0;
        for (int r = 1; r <= 25; ++r) {
            count += row(r) == text;
        }
        return count;
    }
};

TEST_F(MenuTest, ShowsTheLevelsAndAsksForAChoiceBelowThem) {
    EXPECT_FALSE(run_from(GameScreen::main_menu));
    EXPECT_EQ(row(1), "                         QUILLDRIFT");
    EXPECT_EQ(row(7), "Level   Letters              Level   Letters");
    EXPECT_EQ(row(10), "1       asdf jkl;             9      bm");
    EXPECT_EQ(row(17), "8       vn                   16      Uppercase # $ &");
    EXPECT_EQ(row(18), "               17  Quit");
    EXPECT_EQ(row(19), "");
    EXPECT_EQ(row(20), "");
    EXPECT_EQ(row(21), "Enter the number of your choice, and then press the space bar.");
    EXPECT_EQ(terminal.console.row(), 22);
    EXPECT_EQ(terminal.console.column(), 1);
}

TEST_F(MenuTest, ChoiceReadsItsFirstTwoCharactersAsTheLevel) {
    struct Case {
        std::string typed;
        int level;
    };
    // Characters after the second don't count; backspace takes one back;
    // Enter is an ordinary key that ends the number.
    const std::vector<Case> cases = {
        {"1", 1},         {"5", 5},    {"05", 5},  {"5.", 5},
        {"16", 16},       {"123", 12}, {"1.5", 1}, {"1" + backspace + "7", 7},
        {"5" + enter, 5}, {"9x", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(answer(c.typed + " ", "Ann ", "b"), GameScreen::finger_guide_page);
        EXPECT_EQ(state.level, c.level);
        EXPECT_EQ(state.pool_size, pool_size_for(c.level));
        EXPECT_EQ(beeps(), 0u);
        ASSERT_EQ(terminal.backend.keys_left(), 0u);
    }
}

TEST_F(MenuTest, ChoiceOutsideOneToSeventeenIsRefusedAndAskedAgainBelow) {
    // Not whole, below 1, above 17, empty (the space reads as 0), or not
    // beginning with a number.
    const std::vector<std::string> refused = {".5", "-1",        "",   "0",       "18",
                                              "99", enter + "5", "x1", backspace, "1" + backspace};
    for (const std::string& typed : refused) {
        SCOPED_TRACE(testing::PrintToString(typed));
        const std::size_t beeps_before = beeps();
        EXPECT_EQ(answer(typed + " 3 ", "Ann ", "b"), GameScreen::finger_guide_page);
        EXPECT_EQ(state.level, 3);
        EXPECT_EQ(beeps(), beeps_before + 1);
    }
}

TEST_F(MenuTest, RefusalScrollsBelowTheMenuWithoutRedrawingIt) {
    type_later(".5 -1 ");
    EXPECT_FALSE(run_from(GameScreen::main_menu));
    EXPECT_EQ(rows_showing(choice_refusal), 2);
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(row(23), "Enter the number of your choice, and then press the space bar.");
    // Past row 24 every row written scrolls the menu up: the second
    // question, answer and refusal and the third question take it up by
    // four rows.
    EXPECT_EQ(row(6), "1       asdf jkl;             9      bm");
    EXPECT_EQ(row(21), "-1");
    EXPECT_EQ(row(1), "all previous levels.");
}

TEST_F(MenuTest, EnterIsStoredAndEchoedInTheChoiceField) {
    type_later(enter + "5 ");
    EXPECT_FALSE(run_from(GameScreen::main_menu));
    EXPECT_EQ(state.key_buffer[1].text(), enter);
    EXPECT_EQ(state.key_buffer[2], '5'_key);
    // The question asked again scrolls the echo up to row 21.
    EXPECT_EQ(terminal.text_at(21, 2, 1), "5");
    EXPECT_NE(terminal.cell(21, 1).character, ' ');
    EXPECT_EQ(row(22), choice_refusal);
}

TEST_F(MenuTest, SeventeenEndsTheProgramWithoutAskingForAName) {
    type_later("17 Ann b");
    EXPECT_EQ(run_one(GameScreen::main_menu), GameScreen::program_end);
    EXPECT_EQ(terminal.backend.keys_left(), 5u);
    EXPECT_EQ(row(1), "                         QUILLDRIFT");
    EXPECT_EQ(terminal.console.row(), 23);
}

// The program end writes its line end, so the print position is row 24,
// column 1, where the shell's prompt then comes.
TEST_F(MenuTest, ProgramEndLeavesThePrintPositionOnRow24) {
    type_later("17 ");
    EXPECT_TRUE(run_from(GameScreen::main_menu));
    EXPECT_EQ(terminal.console.row(), 24);
    EXPECT_EQ(terminal.console.column(), 1);
    EXPECT_EQ(row(22), "17");
}

TEST_F(MenuTest, NameIsAskedOnAClearedScreenAndKeysTypedAheadAreDropped) {
    type("4 zzz");
    type_later("Ann b");
    EXPECT_EQ(run_one(GameScreen::main_menu), GameScreen::finger_guide_page);
    EXPECT_EQ(state.player_name, "Ann");
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(row(2), "Type in your (first or last) name and press the space bar.");
    EXPECT_EQ(row(3), "Ann");
}

TEST_F(MenuTest, NameFieldDropsEnterAndTakesBackspace) {
    struct Case {
        std::string typed;
        std::string name;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {" ", " ", ""},
        {enter + " ", " ", ""},
        {"A" + enter + "nn ", "Ann", "Ann"},
        {"Anx" + backspace + "n ", "Ann", "Ann"},
        {backspace + "Bo ", "Bo", "Bo"},
        {"Al" + backspace + backspace + " ", " ", ""},
        // Ctrl-J (code 10) is not Enter: it is stored, and echoed as a dot.
        {"A\nn ", "A\nn", "A\xfan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        answer("2 ", c.typed, "i");
        EXPECT_EQ(state.player_name, c.name);
        EXPECT_EQ(row(3), c.shown);
    }
}

TEST_F(MenuTest, SkillLevelSetsTheStepFactorsAndWhereTheLevelStarts) {
    struct Case {
        std::string key;
        float letter_step_factor;
        float word_step_factor;
        GameScreen next;
    };
    const std::vector<Case> cases = {
        {"B", 100, 500, GameScreen::finger_guide_page},
        {"b", 100, 500, GameScreen::finger_guide_page},
        {"I", 50, 250, GameScreen::finger_guide_page},
        {"i", 50, 250, GameScreen::finger_guide_page},
        {"A", 10, 80, GameScreen::letter_introduction},
        {"a", 10, 80, GameScreen::letter_introduction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        state.score = 50;
        state.best_score = 70;
        EXPECT_EQ(answer("6 ", "Ann ", c.key), c.next);
        EXPECT_EQ(skill_row(state.skill_level).letter_step_factor, c.letter_step_factor);
        EXPECT_EQ(skill_row(state.skill_level).word_step_factor, c.word_step_factor);
        EXPECT_EQ(state.score, 0);
        EXPECT_EQ(state.best_score, 0);
    }
}

TEST_F(MenuTest, SkillQuestionStandsBetweenAsteriskRowsAndRepeatsAfterARefusal) {
    EXPECT_EQ(answer("6 ", "Ann ", "x" + enter + "A"), GameScreen::letter_introduction);
    EXPECT_EQ(beeps(), 2u);
    const std::vector<std::string> expected = {
        "Ann",          "",        asterisks,
        skill_question, asterisks, "Please enter B or I or A.",
        skill_question, asterisks, "Please enter B or I or A.",
        skill_question, asterisks};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row(3 + static_cast<int>(i)), expected[i]);
    }
}

class EntryFieldTest : public MenuTest {
  protected:
    int run_field(EnterKey enter_key) {
        return run_entry_field(terminal.console, state, enter_key);
    }
};

TEST_F(EntryFieldTest, FirstKeyBackspaceBlanksColumnOneOfTheRowAndNothingElse) {
    terminal.console.write_at(3, 1, "XYZ");
    terminal.console.locate(3, 3);
    type(backspace + "ab ");
    EXPECT_EQ(run_field(EnterKey::ignored), 2);
    EXPECT_EQ(row(3), "abZ");
}

TEST_F(EntryFieldTest, HoldsEightyCharactersAndIgnoresFurtherKeys) {
    terminal.console.locate(3, 1);
    type(std::string(83, 'a') + " ");
    EXPECT_EQ(run_field(EnterKey::ignored), 80);
    EXPECT_EQ(row(3), std::string(80, 'a'));
    EXPECT_EQ(row(4), "");
}

TEST_F(EntryFieldTest, BackspaceAfterAFullRowTakesBackItsLastColumn) {
    terminal.console.locate(3, 1);
    type(std::string(82, 'a') + backspace + "b ");
    EXPECT_EQ(run_field(EnterKey::ignored), 80);
    EXPECT_EQ(state.key_buffer[80], 'b'_key);
    EXPECT_EQ(row(3), std::string(79, 'a') + "b");
    EXPECT_EQ(row(4), "");
}

// The two blanks from column 79 reach the end of the row and wrap the
// cursor; the backspace must still leave it on the field's row, in column
// 79, and at the foot of the screen nothing may scroll.
TEST_F(EntryFieldTest, BackspaceFromTheLastColumnStaysOnTheRow) {
    for (const int field_row : {3, 24}) {
        SCOPED_TRACE(field_row);
        terminal.console.clear();
        terminal.console.write_at(field_row - 1, 1, "above");
        terminal.console.locate(field_row, 1);
        type(std::string(79, 'a') + backspace + "b ");
        EXPECT_EQ(run_field(EnterKey::ignored), 79);
        EXPECT_EQ(row(field_row - 1), "above");
        EXPECT_EQ(row(field_row), std::string(78, 'a') + "b");
        EXPECT_EQ(row(field_row + 1), "");
        EXPECT_EQ(terminal.console.row(), field_row);
        EXPECT_EQ(terminal.console.column(), 80);
    }
}

TEST_F(EntryFieldTest, KeysWithoutACharacterAreStoredAndTakeOneCell) {
    const console::Key f4 = console::keys::function_key(4);
    terminal.console.locate(3, 1);
    press(f4);
    type("x ");
    EXPECT_EQ(run_field(EnterKey::stored), 2);
    EXPECT_EQ(state.key_buffer[1], f4);
    EXPECT_EQ(terminal.text_at(3, 2, 1), "x");
    EXPECT_NE(terminal.cell(3, 1).character, ' ');
}

}  // namespace
}  // namespace game
