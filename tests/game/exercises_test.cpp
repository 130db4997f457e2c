// The keystroke check, the four opening exercises and the word practice page.
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "game/exercises.h"
#include "game/item_draw.h"
#include "game/keystroke_check.h"
#include "game/page_keys.h"
#include "game/tables.h"
#include "game_fixture.h"

namespace game {
namespace {

using console::keys::function_key;

// Both messages start with this text, including its two trailing blanks; the tests compare whole
// rows, so the spacing counts.
const std::string error_start = "You made an error with your last keystroke.  ";
const std::string blank_expected = error_start + "Please press the space bar.";

// The expected character stands between a backtick and an apostrophe: for 'a' the message ends in
// "key `a'.". A blank has its own wording in blank_expected.
std::string wrong_letter(char expected) {
    return error_start + "Please press the correct key `" + expected + "'.";
}

// Tests queue keys on the terminal's backend, run a check or a page to its end or until the keys
// run out, then read the screen, the sounds and the game state. Neither helper clears the screen
// first, so what one run leaves there is still present for the next unless a test clears it.
class ExercisesTest : public GameTest {
  protected:
    // Start-up gives the page keys their codes before any page is shown.
    void SetUp() override { give_page_key_codes(terminal.console); }

    // The first key comes a moment later, so that a page that empties the
    // keyboard as it is drawn still reads the whole script.
    void script(const Keys& keys) {
        // Only the first key is delayed; the others follow it at once. Keys queued with type() in
        // this file have no such delay and count as typed ahead.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            terminal.backend.press(keys[i], std::chrono::milliseconds(i == 0 ? 1000 : 0));
        }
    }

    // Runs the check until it reports or waits for a key the script lacks.
    std::optional<CheckOutcome> check(std::string_view expected) {
        // Running out of keys is how a test stops a check that is still waiting. The screen and
        // state stay as they were at that moment, so an empty result can be followed by a look at
        // the message, the cursor or the typed text.
        try {
            return keystroke_check(terminal.console, state, expected);
        } catch (const console::ScriptExhausted&) {
            return std::nullopt;
        }
    }

    // Runs one page; none when it waits for a key the script lacks.
    std::optional<GameScreen> page(GameScreen screen) {
        // As in check(), an empty result means the page had not finished, so a test can tell
        // "still waiting" from every screen a page may lead to.
        try {
            return run_one(screen);
        } catch (const console::ScriptExhausted&) {
            return std::nullopt;
        }
    }

    // The backend's list of sounds grows over the whole test, so tests that loop over cases on one
    // terminal compare the count before and after. Sounds of another kind, such as notes, are left
    // out.
    std::size_t beeps() const {
        std::size_t count = 0;
        for (const auto& played : terminal.backend.played()) {
            count += played.tone.kind == console::ToneKind::beep ? 1 : 0;
        }
        return count;
    }

    void become_intermediate() { state.skill_level = SkillLevel::intermediate; }
};

// --- Keystroke check ---------------------------------------------------------

TEST_F(ExercisesTest, CheckReportsEachEnding) {
    struct Case {
        const char* label;
        Keys keys;
        CheckOutcome outcome;
    };
    // The 'a' is the right first key for "ab c", so each page key arrives in the middle of a line.
    // In the last case the 'x' is wrong and its message is still pending, yet F1 must end the
    // check all the same.
    const std::vector<Case> cases = {
        {"line typed", keys_of("ab c"), CheckOutcome::completed},
        {"F1", {'a'_key, function_key(1)}, CheckOutcome::next_page},
        {"F2", {'a'_key, function_key(2)}, CheckOutcome::last_page},
        {"F3", {'a'_key, function_key(3)}, CheckOutcome::forward},
        {"code 133", {'a'_key, word_practice_back_key}, CheckOutcome::back},
        {"ESC", {'a'_key, escape_key}, CheckOutcome::menu},
        {"page key after a wrong key", {'x'_key, function_key(1)}, CheckOutcome::next_page},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        terminal.console.clear();
        script(c.keys);
        EXPECT_EQ(check("ab c"), c.outcome);
    }
}

TEST_F(ExercisesTest, CompletedLineLeavesTheTypingRowBlank) {
    // These keys are already waiting when the check starts, and it must accept them: dropping keys
    // typed ahead is left to the pages.
    type("ab c");
    EXPECT_EQ(check("ab c"), CheckOutcome::completed);
    EXPECT_EQ(row(typing_row), "");
    EXPECT_FALSE(terminal.console.screen().cursor().visible);
    // The buffer counts from 1, as screen columns do: 'a' is at 1, 'b' at 2, the blank at 3 and
    // 'c' at 4.
    EXPECT_EQ(state.key_buffer[4], 'c'_key);
    EXPECT_EQ(beeps(), 0u);
}

TEST_F(ExercisesTest, PageKeysAreNeitherWrittenNorCounted) {
    // Unlike a completed line, a page key leaves the typing row as it was and the cursor on. The
    // check expects 'b' when the key comes, so a page key treated as typing would show in column 2
    // or bring a message and a beep.
    for (const console::Key key : {function_key(1), function_key(2), function_key(3), escape_key}) {
        SCOPED_TRACE(testing::PrintToString(key));
        terminal.console.clear();
        script({'a'_key, key});
        ASSERT_TRUE(check("ab").has_value());
        EXPECT_EQ(row(typing_row), "a");
        EXPECT_EQ(row(message_row), "");
        EXPECT_TRUE(terminal.console.screen().cursor().visible);
    }
    EXPECT_EQ(beeps(), 0u);
}

// Each wrong key: the message it brings, and how the key looks where it was typed.
TEST_F(ExercisesTest, WrongKeyExplainsWhatWasExpected) {
    struct Case {
        const char* label;
        std::string expected;
        console::Key key;
        std::string message;
        char shown;
    };
    // Enter and Backspace have no editing effect here: they are wrong keys like others, and their
    // raw codes land in the cell. Keys with a two-character code leave a blank there.
    const std::vector<Case> cases = {
        {"capital for small", "a", 'A'_key, wrong_letter('a'), 'A'},
        {"small for capital", "A", 'a'_key, wrong_letter('A'), 'a'},
        {"space for a letter", "a", ' '_key, wrong_letter('a'), ' '},
        {"letter for a blank", " ", 'a'_key, blank_expected, 'a'},
        {"Enter for a blank", " ", '\r'_key, blank_expected, '\r'},
        {"Backspace for a letter", "a", '\b'_key, wrong_letter('a'), '\b'},
        {"two-character code", "a", console::keys::extended(console::keys::scan_up),
         wrong_letter('a'), ' '},
        {"F4 keeps its code pair", ";", function_key(4), wrong_letter(';'), ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::size_t beeps_before = beeps();
        terminal.console.clear();
        press(c.key);
        // A wrong key does not end the check; it goes on waiting for the same character.
        EXPECT_EQ(check(c.expected), std::nullopt);
        EXPECT_EQ(row(message_row), c.message);
        EXPECT_EQ(terminal.cell(typing_row, 1).character, static_cast<std::uint8_t>(c.shown));
        EXPECT_EQ(beeps(), beeps_before + 1);
        const auto& cursor = terminal.console.screen().cursor();
        // The cursor is back on the wrong character, so that the next key overwrites it instead of
        // moving on.
        EXPECT_EQ(cursor.row, typing_row);
        EXPECT_EQ(cursor.column, 1);
        EXPECT_TRUE(cursor.visible);
    }
}

// Each row stops while the check waits for the key after the script.
TEST_F(ExercisesTest, MessageStaysUntilTheNextKey) {
    struct Case {
        const char* label;
        std::string keys;
        std::string typed;
        std::string message;
        std::size_t beeps;
    };
    // Traced for "axyb" against "abc": 'a' is right; 'x' lands in column 2 with a beep; 'y'
    // replaces it with a second beep; 'b' replaces 'y' and clears the message. The row then reads
    // "ab" and the check waits for 'c'.
    const std::vector<Case> cases = {
        {"wrong key", "ax", "ax", wrong_letter('b'), 1},
        {"right key after it", "axb", "ab", "", 1},
        {"second wrong key", "axy", "ay", wrong_letter('b'), 2},
        {"right key after two", "axyb", "ab", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::size_t beeps_before = beeps();
        terminal.console.clear();
        type(c.keys);
        EXPECT_EQ(check("abc"), std::nullopt);
        EXPECT_EQ(row(typing_row), c.typed);
        EXPECT_EQ(row(message_row), c.message);
        EXPECT_EQ(beeps() - beeps_before, c.beeps);
    }
}

TEST_F(ExercisesTest, LongestDrillLineFillsTheTypingRow) {
    const std::string_view line = drill_line(16, 1);
    ASSERT_EQ(line.size(), 79u);
    // The last key is held back because completing a line blanks the typing row; the 78 characters
    // can only be seen before that. The second check then gets the one remaining character as its
    // whole line.
    type(line.substr(0, 78));
    EXPECT_EQ(check(line), std::nullopt);
    EXPECT_EQ(terminal.text_at(typing_row, 1, 78), line.substr(0, 78));
    type(line.substr(78));
    EXPECT_EQ(check(line.substr(78)), CheckOutcome::completed);
}

// --- Exercise pages ----------------------------------------------------------

TEST_F(ExercisesTest, BeginningPlayerWalksThroughTheExercises) {
    struct Case {
        const char* label;
        GameScreen page;
        Keys keys;
        GameScreen next;
    };
    // The level 3 here must match state.level set below, or the typed lines would not be those the
    // pages ask for.
    const auto line = [](int number) { return keys_of(drill_line(3, number)); };
    const std::vector<Case> cases = {
        {"exercise 1 typed", GameScreen::exercise_1, line(1), GameScreen::exercise_2},
        {"exercise 1 F1", GameScreen::exercise_1, {function_key(1)}, GameScreen::exercise_2},
        {"exercise 1 F3", GameScreen::exercise_1, {function_key(3)}, GameScreen::exercise_2},
        {"exercise 1 F2", GameScreen::exercise_1, {function_key(2)}, GameScreen::main_menu},
        {"exercise 1 ESC", GameScreen::exercise_1, {escape_key}, GameScreen::main_menu},
        {"exercise 2 typed", GameScreen::exercise_2, line(2), GameScreen::exercise_3},
        {"exercise 2 F3", GameScreen::exercise_2, {function_key(3)}, GameScreen::exercise_3},
        {"exercise 2 F2", GameScreen::exercise_2, {function_key(2)}, GameScreen::finger_guide_page},
        {"exercise 2 ESC", GameScreen::exercise_2, {escape_key}, GameScreen::main_menu},
        {"exercise 3 typed", GameScreen::exercise_3, line(3), GameScreen::exercise_4},
        {"exercise 3 F1", GameScreen::exercise_3, {function_key(1)}, GameScreen::exercise_4},
        {"exercise 3 F2", GameScreen::exercise_3, {function_key(2)}, GameScreen::exercise_2},
        {"exercise 3 ESC", GameScreen::exercise_3, {escape_key}, GameScreen::main_menu},
        {"exercise 4 typed", GameScreen::exercise_4, line(4), GameScreen::letter_introduction},
        {"exercise 4 F1",
         GameScreen::exercise_4,
         {function_key(1)},
         GameScreen::letter_introduction},
        {"exercise 4 F2", GameScreen::exercise_4, {function_key(2)}, GameScreen::exercise_3},
        {"exercise 4 ESC", GameScreen::exercise_4, {escape_key}, GameScreen::main_menu},
    };
    state.level = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        terminal.console.clear();
        script(c.keys);
        EXPECT_EQ(page(c.page), c.next);
        // A key left over would be read by the next case's page, so each page must use up its
        // script.
        EXPECT_EQ(terminal.backend.keys_left(), 0u);
    }
}

TEST_F(ExercisesTest, PagesShowTheirTexts) {
    // A two-digit level shows that the heading simply grows to the right. ESC leaves the page's
    // text on the screen, where it can still be read after the page has ended.
    state.level = 12;
    script({escape_key});
    page(GameScreen::exercise_2);
    EXPECT_EQ(row(2), "                       LEVEL 12   LETTERS");
    EXPECT_EQ(row(9), "Now try another exercise.  Please type the following:");
    EXPECT_EQ(row(11), drill_line(12, 2));
    EXPECT_EQ(row(25), "F1 to next page, F2 to last page, ESC to Menu.");

    script({escape_key});
    page(GameScreen::exercise_4);
    EXPECT_EQ(row(9), "A final exercise before the letters start to fall.  Please type:");
    EXPECT_EQ(row(11), drill_line(12, 4));
}

TEST_F(ExercisesTest, ExerciseOneDropsKeysTypedAhead) {
    // The key is queued without a delay, so it is there before the page is drawn. Had the page
    // kept it, it would show in the typing row or cause a beep; instead the page ends up waiting
    // with nothing typed.
    type("a");
    EXPECT_EQ(page(GameScreen::exercise_1), std::nullopt);
    EXPECT_EQ(row(9), "  Now type the following:");
    EXPECT_EQ(row(11), drill_line(1, 1));
    EXPECT_EQ(row(typing_row), "");
    EXPECT_EQ(beeps(), 0u);
}

TEST_F(ExercisesTest, ExerciseThreeIsDrawnOverExerciseFour) {
    state.level = 2;
    // F2 ends the check without wiping the 'x' from the typing row, and the screen is not cleared
    // between the two pages. The blank rows checked below are therefore exercise 3's own doing.
    script({'x'_key, function_key(2)});
    ASSERT_EQ(page(GameScreen::exercise_4), GameScreen::exercise_3);
    script({escape_key});
    ASSERT_EQ(page(GameScreen::exercise_3), GameScreen::main_menu);
    EXPECT_EQ(row(2), "                       LEVEL 2   LETTERS");
    EXPECT_EQ(row(9), "Now type the following:");
    EXPECT_EQ(row(11), drill_line(2, 3));
    EXPECT_EQ(row(typing_row), "");
    EXPECT_EQ(row(message_row), "");
}

TEST_F(ExercisesTest, IntermediatePlayerStartsAtExerciseThree) {
    become_intermediate();
    // No key is queued, so exercise 1 must pass this player on without waiting for one; a wait
    // would give an empty result.
    ASSERT_EQ(page(GameScreen::exercise_1), GameScreen::exercise_3);

    script({function_key(2)});
    // Exercise 3 is this player's first page, so F2 leads to the menu, where a Beginning player
    // goes back to exercise 2.
    EXPECT_EQ(page(GameScreen::exercise_3), GameScreen::main_menu);
    EXPECT_EQ(row(9), "Now type the following:");
    EXPECT_EQ(row(11), drill_line(1, 3));

    script({function_key(1)});
    EXPECT_EQ(page(GameScreen::exercise_3), GameScreen::exercise_4);
    script({function_key(2)});
    EXPECT_EQ(page(GameScreen::exercise_4), GameScreen::exercise_3);
}

// --- Word practice page ------------------------------------------------------

TEST_F(ExercisesTest, WordPracticePageKeys) {
    struct Case {
        const char* label;
        console::Key key;
        GameScreen next;
    };
    const std::vector<Case> cases = {
        {"F1", function_key(1), GameScreen::word_introduction},
        {"F3", function_key(3), GameScreen::word_introduction},
        {"F2", function_key(2), GameScreen::letter_results},
        {"ESC", escape_key, GameScreen::main_menu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The 'x' comes first so that the page key is pressed after typing has begun, whatever
        // word was drawn.
        script({'x'_key, c.key});
        EXPECT_EQ(page(GameScreen::word_practice_page), c.next);
    }
}

// The game takes ASCII only: the characters whose PC codes are the page
// keys' own (é 130, â 131, ä 132, à 133), typed at a UTF-8 terminal, are no
// keys at all, on an exercise page as on the word practice page.
TEST_F(ExercisesTest, TypedPcCharactersAreNoPageKeys) {
    for (const GameScreen screen : {GameScreen::exercise_2, GameScreen::word_practice_page}) {
        SCOPED_TRACE(screen == GameScreen::exercise_2 ? "exercise 2" : "word practice page");
        terminal.backend.type_utf8("é", std::chrono::milliseconds(1000));
        terminal.backend.type_utf8("âäà");
        terminal.backend.press(escape_key);
        const std::size_t beeps_before = beeps();
        // Only the ESC may end the page. If one of the typed characters were taken for a page key,
        // the page would end early and leave keys in the queue; if taken for a wrong key, it would
        // beep.
        EXPECT_EQ(page(screen), GameScreen::main_menu);
        EXPECT_EQ(beeps(), beeps_before);
        EXPECT_EQ(terminal.backend.keys_left(), 0u);
    }
}

TEST_F(ExercisesTest, PageKeysWorkAgainAfterLeavingWordPracticeByEscape) {
    script({escape_key});
    ASSERT_EQ(page(GameScreen::word_practice_page), GameScreen::main_menu);

    state.level = 2;
    script({function_key(2)});
    EXPECT_EQ(page(GameScreen::exercise_3), GameScreen::exercise_2);
    script({function_key(1)});
    EXPECT_EQ(page(GameScreen::exercise_2), GameScreen::exercise_3);
    // A page key is stored at the position of the character it was pressed for, here the first,
    // although it is not written on the screen.
    EXPECT_EQ(state.key_buffer[1], f1_key);
}

// The words the page will draw, from a twin console with the same generator.
Keys practice_words(const GameState& state, int count) {
    // The match holds only while the page's own console has not yet drawn from its generator. The
    // draws work on a copy of the state, so the caller's last_drawn_index stays as the page needs
    // to find it.
    console::TestTerminal twin;
    GameState twin_state = state;
    Keys keys;
    for (int i = 0; i < count; ++i) {
        const int number = draw_item_number(twin.console, twin_state, words_per_level);
        // The page expects a blank after each word, so one is added to every word, the last
        // included.
        const Keys typed = keys_of(std::string(word(state.level, number)) + " ");
        keys.insert(keys.end(), typed.begin(), typed.end());
    }
    return keys;
}

TEST_F(ExercisesTest, WordPracticeTypesTenOrFiveWords) {
    struct Case {
        const char* label;
        bool intermediate;
        int words;
        const char* count_line;
    };
    const std::vector<Case> cases = {
        {"Beginning", false, 10, "  In all, 10 words will appear."},
        {"Intermediate", true, 5, "  In all, 5 words will appear."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case needs a new terminal: after one run the generator has moved on and would no
        // longer agree with the twin's.
        console::TestTerminal fresh;
        GameState player;
        player.level = 9;
        // Set before practice_words copies the player, so that the twin and the page start drawing
        // from the same index.
        player.last_drawn_index = 7;
        if (c.intermediate) {
            player.skill_level = SkillLevel::intermediate;
        }
        for (const console::Key key : practice_words(player, c.words)) {
            fresh.backend.press(key);
        }
        EXPECT_EQ(word_practice_page(fresh.console, player), GameScreen::word_introduction);
        // Together with the result this pins the number of words: a page that stopped early would
        // leave keys, and one that asked for more would run out of them and fail the test with an
        // exception.
        EXPECT_EQ(fresh.backend.keys_left(), 0u);
        EXPECT_EQ(fresh.row(2), "                       LEVEL 9   WORDS");
        EXPECT_EQ(fresh.row(7), c.count_line);
        EXPECT_EQ(fresh.row(expected_text_row), "");
    }
}

TEST_F(ExercisesTest, WordPracticeWantsTheBlankAfterTheWord) {
    state.last_drawn_index = 3;
    Keys keys = practice_words(state, 1);
    // Removes the blank that practice_words puts after the word, so the word itself is typed in
    // full and the page must still be waiting.
    keys.pop_back();
    script(keys);
    EXPECT_EQ(page(GameScreen::word_practice_page), std::nullopt);
    // Shows that the page's draw has replaced the index set above, so the next line looks up the
    // word just drawn.
    EXPECT_NE(state.last_drawn_index, 3);
    EXPECT_EQ(row(expected_text_row), word(1, state.last_drawn_index));
}

}  // namespace
}  // namespace game
