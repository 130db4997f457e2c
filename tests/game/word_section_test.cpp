// The word section: introduction, additional instructions, word race and word results page.
#include "game/word_section.h"

#include <algorithm>
#include <numeric>

#include "console/keys.h"
#include "game/item_draw.h"
#include "game/tables.h"
#include "race_backend.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using console::keys::function_key;

// The texts the echo row showed one after the other, from column 39.
std::vector<std::string> echo_history(const std::vector<RaceBackend::Frame>& frames) {
    // A text is added when it differs from the one added last, so consecutive frames with the same
    // echo give one entry. A text that returns after a different one is listed again, as in "sad",
    // "sadx", "sad". Blank frames add nothing and do not separate equal texts.
    std::vector<std::string> history;
    for (const auto& frame : frames) {
        // Screen columns count from 1 and string positions from 0, so column 39 is position 38.
        std::string echo = frame.screen.row_text(21).substr(38);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is erased. Trailing blanks go too, which means a typed space never shows up as a change
        // of the echo.
        echo.erase(echo.find_last_not_of(' ') + 1);
        if (!echo.empty() && (history.empty() || history.back() != echo)) {
            history.push_back(echo);
        }
    }
    return history;
}

// --- Introduction and additional instructions ---------------------------------------

TEST_F(RaceTest, IntroductionTakesOverTheScoreAsTheCarriedScore) {
    // The two scores start out different, so a carried score of 24 afterwards can only come from
    // the page itself. The race later starts from this value.
    state.score = 24;
    state.carried_score = 0;
    press(escape_key);
    EXPECT_EQ(run_one(GameScreen::word_introduction), GameScreen::main_menu);
    EXPECT_EQ(state.carried_score, 24);
    EXPECT_EQ(row(2), std::string(23, ' ') + "LEVEL 1   WORDS");
    EXPECT_EQ(row(3), "");
    EXPECT_EQ(row(4), "  On the next screen near the bottom a word will be printed between");
    EXPECT_EQ(row(6), "                            =====        =====");
    EXPECT_EQ(row(8), "  Type the word and associated punctuation exactly as you");
    EXPECT_EQ(row(9), "see it.  Then press the SPACE BAR.");
    EXPECT_EQ(row(10), "");
    EXPECT_EQ(row(11), "Press `f' to begin or `i' for additional instructions.");
    EXPECT_EQ(row(25), "F1 for next page, F2 for last page, ESC for Menu.");
    EXPECT_FALSE(cursor().visible);
}

// The page is entered directly, without the introduction before it, so its rows do not depend on
// anything an earlier page drew. The key is queued before the run because run_one returns with the
// screen that follows.
TEST_F(RaceTest, AdditionalInstructionsPage) {
    press(escape_key);
    EXPECT_EQ(run_one(GameScreen::word_additional_instructions), GameScreen::main_menu);
    EXPECT_EQ(row(1), "  The letters you type will appear immediatly below");
    EXPECT_EQ(row(3), "                            =====        =====");
    EXPECT_EQ(row(5), "  If you press the wrong key, you will hear a beep.");
    EXPECT_EQ(row(7),
              "  You will have limited time, represented by a falling word, to type the word.");
    EXPECT_EQ(row(8), "When the time is up, you will hear a beep, and a new word will appear.");
    EXPECT_EQ(row(10), "  In any case, type the word between the");
    EXPECT_EQ(row(12), "                              =====       =====");
    EXPECT_EQ(row(13), "and press the space bar.");
    EXPECT_EQ(row(15), "Press `f' to begin.");
    EXPECT_EQ(row(25), "F1 for next page, F2 for last page, ESC for Menu.");
}

// The function keys are pressed as the keyboard sends them; the
// introduction gives them their page-key codes again first.
TEST(WordPages, PageKeysLeadOn) {
    // One route through a page: the keys are queued in order, and the skill level matters for F2,
    // which leads Advanced players to a different screen from the other two levels.
    struct Case {
        const char* name;
        GameScreen page;
        Keys keys;
        SkillLevel skill;
        GameScreen next;
    };
    // F2 goes to the practice page for Beginning and Intermediate and to the letter results for
    // Advanced, from both pages. The letters count in lower case only: 'F' and 'I' are passed over
    // like the space bar and Enter, and on the additional instructions 'i' has no effect either.
    const Case cases[] = {
        {"f",
         GameScreen::word_introduction,
         {'f'_key},
         SkillLevel::beginning,
         GameScreen::word_race},
        {"F1",
         GameScreen::word_introduction,
         {function_key(1)},
         SkillLevel::beginning,
         GameScreen::word_race},
        {"i",
         GameScreen::word_introduction,
         {'i'_key},
         SkillLevel::beginning,
         GameScreen::word_additional_instructions},
        {"F2, Beginning",
         GameScreen::word_introduction,
         {function_key(2)},
         SkillLevel::beginning,
         GameScreen::word_practice_page},
        {"F2, Intermediate",
         GameScreen::word_introduction,
         {function_key(2)},
         SkillLevel::intermediate,
         GameScreen::word_practice_page},
        {"F2, Advanced",
         GameScreen::word_introduction,
         {function_key(2)},
         SkillLevel::advanced,
         GameScreen::letter_results},
        {"other keys first",
         GameScreen::word_introduction,
         {'F'_key, 'I'_key, ' '_key, enter_key, 'f'_key},
         SkillLevel::beginning,
         GameScreen::word_race},
        {"f on the instructions",
         GameScreen::word_additional_instructions,
         {'i'_key, 'f'_key},
         SkillLevel::beginning,
         GameScreen::word_race},
        {"F1 on the instructions",
         GameScreen::word_additional_instructions,
         {f1_key},
         SkillLevel::beginning,
         GameScreen::word_race},
        {"F2 on the instructions, Intermediate",
         GameScreen::word_additional_instructions,
         {f2_key},
         SkillLevel::intermediate,
         GameScreen::word_practice_page},
        {"F2 on the instructions, Advanced",
         GameScreen::word_additional_instructions,
         {f2_key},
         SkillLevel::advanced,
         GameScreen::letter_results},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        // Both function keys begin with codes other than their page-key codes. F1 and F2 can
        // therefore lead on from the introduction only once it has given them the right codes
        // again.
        give_function_key(rig.console, 1, f3_key);
        give_function_key(rig.console, 2, word_practice_back_key);
        // The additional instructions are run here without the introduction, so the page-key codes
        // have to be set up for them beforehand.
        if (c.page == GameScreen::word_additional_instructions) {
            give_page_key_codes(rig.console);
        }
        rig.state.skill_level = c.skill;
        for (const auto& key : c.keys) {
            rig.press(key);
        }
        EXPECT_EQ(rig.run_one(c.page), c.next);
        // An empty queue shows that the ignored keys were read and dropped and that the page did
        // not leave before the deciding key, which is the last one in each case.
        EXPECT_EQ(rig.backend.keys_left(), 0u);
    }
}

// --- Word race --------------------------------------------------------------------------

TEST_F(RaceTest, RaceStartsFromTheCarriedScoreWithoutReseeding) {
    // Everything the race has to set at its start gets a different value first: the score must
    // fall from 70 to 24, and both counts must go back to 0.
    state.carried_score = 24;
    state.score = 70;
    state.error_count = 3;
    state.typed_count = 12;
    // The seed is set before the race and used again below for a separate draw. The two words
    // agree only if the race draws its first word from this seed and takes no other random number
    // before it.
    console.reseed(77);
    press(f1_key);
    EXPECT_EQ(run_one(GameScreen::word_race), GameScreen::word_results);
    EXPECT_EQ(state.score, 24);
    // The best score follows the starting score: 24 points carried over already count as a maximum
    // of 24, before any word has been typed.
    EXPECT_EQ(state.best_score, 24);
    EXPECT_EQ(state.error_count, 0);
    EXPECT_EQ(state.typed_count, 0);
    EXPECT_EQ(row(23), "    Your score is 24   and your maximum is 24");
    EXPECT_EQ(text_at(20, 33, 5), "=====");
    EXPECT_EQ(text_at(20, 47, 5), "=====");
    EXPECT_EQ(row(3), std::string(59, ' ') + "LEVEL  1   WORDS");
    EXPECT_EQ(row(25), "F1 for next page, F2 for last page, ESC for Menu.");

    // A second console with the same seed and a fresh GameState repeats the first draw, which
    // tells which word the race must have shown without fixing the word itself in the test.
    console::TestTerminal scratch;
    scratch.console.reseed(77);
    GameState draws;
    const std::string first(word(1, draw_item_number(scratch.console, draws, words_per_level)));
    EXPECT_EQ(word_at(console.screen(), 20, word_column), first);
    // Five copies on row 1; the centre one has dropped out of the banner.
    for (const int column : {19, 29, 49, 59}) {
        EXPECT_EQ(text_at(1, column, first.size()), first) << column;
    }
    // The centre copy belongs in column 39, between those in 29 and 49. Its place must be blank
    // over the full length of the word, because that copy is now the falling one.
    EXPECT_EQ(text_at(1, 39, first.size()), std::string(first.size(), ' '));
    // The F1 that ended the race stands on the echo row.
    EXPECT_EQ(text_at(21, 39, 1), f1_key.text());
}

TEST(WordRace, TypingTheWordSad) {
    // The errors hold the characters that were expected when a wrong key came, not the keys that
    // were pressed. The echoes are the texts of the echo row in order, without trailing blanks.
    struct Case {
        const char* name;
        std::string keys;
        std::string errors;
        std::vector<std::string> echoes;
    };
    // In "sdad " the wrong d is echoed in position 2 and the right a then replaces it, so "sd" is
    // followed by "sa". In "sadx " the x stands in a fourth position until the space bar removes
    // it, which brings "sad" back. The early space in "sa d " leaves no trace in the echoes, since
    // "sa" with a blank reads as "sa".
    const Case cases[] = {
        {"right first time", "sad ", "", {"s", "sa", "sad"}},
        // The space bar before the word is complete is a wrong key.
        {"space bar too early", "sa d ", "d", {"s", "sa", "sad"}},
        // A wrong key keeps the typing position: the "a" that follows is right.
        {"wrong key at position 2", "sdad ", "a", {"s", "sd", "sa", "sad"}},
        // After the last character only the space bar was expected.
        {"key after the last character", "sadx ", " ", {"s", "sa", "sad", "sadx", "sad"}},
    };
    // The same seed serves all cases, so the first word is "sad" each time and the typed keys fit
    // it.
    const std::int32_t seed = seed_for_first_word("sad");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        // Recording has to be on before the race runs, because echo_history reads the recorded
        // frames afterwards.
        rig.backend.record_frames();
        rig.state.carried_score = 24;
        rig.console.reseed(seed);
        rig.type(c.keys, 100ms);
        rig.press(f1_key, 100ms);
        rig.run_one(GameScreen::word_race);
        // A caught word earns 10 points whether or not there were wrong keys on the way: 24 + 10 =
        // 34. The typed count is 4 in all cases, three letters and the space, so wrong keys are
        // not counted there.
        EXPECT_EQ(rig.state.score, 34);
        EXPECT_EQ(rig.state.typed_count, 4);
        ASSERT_EQ(rig.state.error_count, static_cast<int>(c.errors.size()));
        for (std::size_t place = 0; place < c.errors.size(); ++place) {
            // The error list is filled from index 1, so the first error, at place 0 of the
            // expected text, is compared with entry 1.
            EXPECT_EQ(std::string(1, rig.state.error_list[place + 1]), c.errors.substr(place, 1));
        }
        EXPECT_EQ(rig.backend.played().size(), c.errors.size());  // a beep for each
        EXPECT_EQ(echo_history(rig.backend.frames()), c.echoes);
    }
}

// Two right letters are typed and the word is then left to fall. They add neither points nor typed
// characters, and running out of time is not entered as an error, although it does give a beep.
TEST_F(RaceTest, LostWordEarnsNothingHoweverMuchWasTyped) {
    state.carried_score = 24;
    console.reseed(seed_for_first_word("sad"));
    type("sa");
    press(f1_key, 20s);  // a word falls in 19 s at the Beginning pace
    EXPECT_EQ(run_one(GameScreen::word_race), GameScreen::word_results);
    EXPECT_EQ(state.score, 24);
    EXPECT_EQ(state.error_count, 0);
    EXPECT_EQ(state.typed_count, 0);
    // The count is asserted before the first tone is read, because indexing an empty list would be
    // undefined behaviour.
    ASSERT_EQ(backend.played().size(), 1u);
    EXPECT_EQ(backend.played()[0].tone.frequency, 1760.0f);
}

// Each completed word counts its characters and its space.
TEST_F(RaceTest, CompletedWordsAddToTheTypedCharacterCount) {
    // The typist is wrapped so that the test learns which words came up. A space is the key that
    // completes a word, and at that moment the word still stands in the target slot on row 20,
    // where it can be read.
    std::vector<std::string> words;
    backend.set_typist(for_items(
        [&words, typist = word_typist()](const console::Screen& screen) {
            auto key = typist(screen);
            if (key == console::keys::space) {
                words.push_back(word_at(screen, 20, word_column));
            }
            return key;
        },
        6, f1_key));
    EXPECT_EQ(run_one(GameScreen::word_race), GameScreen::word_results);
    ASSERT_EQ(words.size(), 6u);
    // The sum takes one more than the length of each word, for its space: "sad" counts 4. The
    // start value is a std::size_t so that the sum is kept in that type.
    const auto expected =
        std::accumulate(words.begin(), words.end(), std::size_t{0},
                        [](std::size_t sum, const std::string& w) { return sum + w.size() + 1; });
    EXPECT_EQ(state.typed_count, static_cast<float>(expected));
    // Six words at 10 points each, from a carried score of 0.
    EXPECT_EQ(state.score, 60);
    EXPECT_EQ(state.error_count, 0);
}

// Types only the first character of every word, which is then lost.
std::optional<console::Key> first_character_only(const console::Screen& screen) {
    const std::string word = word_at(screen, 20, word_column);
    // A key is given only while the word is on row 2 and the echo row is still blank. Once the
    // first letter is echoed the condition fails, so the word gets a single right key and then
    // falls to the end.
    if (fall_row_on(screen, word_column) != 2 || word.empty() ||
        !word_at(screen, 21, word_column).empty()) {
        return std::nullopt;
    }
    // The cast keeps a character code above 127 from turning negative where char is signed.
    return console::keys::character(static_cast<unsigned char>(word[0]));
}

// At the first fall step of every word nothing of the word before is left:
// not on the row where it was caught, not on the echo row, not on row 1
// after a longer word, not in the target slot.
TEST(WordRace, EveryWordStartsOnAScreenWipedOfTheLastOne) {
    struct Case {
        const char* name;
        RaceBackend::Typist typist;
    };
    // The two cases leave different remains behind: a caught word stops partway down with its full
    // echo, while a lost word has gone all the way and leaves one echoed letter.
    const Case cases[] = {
        {"after a hit at row 5", word_typist(5)},
        {"after a lost word", first_character_only},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.backend.record_frames();
        rig.backend.set_typist(c.typist);
        rig.run_one(GameScreen::word_race);
        int starts = 0;
        int last_row = 0;
        for (const auto& frame : rig.backend.frames()) {
            const console::Screen& screen = frame.screen;
            const int row = fall_row_on(screen, word_column);
            // Several frames can show the word on row 2. Only the change to row 2 from another row
            // counts as a start, so each word is looked at once, in its first frame.
            const bool start = row == 2 && last_row != 2;
            // This has to come before the continue below; otherwise last_row would stay at an old
            // value and later starts would be missed or counted twice.
            last_row = row;
            if (!start) {
                continue;
            }
            ++starts;
            const std::string word = word_at(screen, 20, word_column);
            SCOPED_TRACE(word);
            // Five copies on an otherwise blank row 1; the centre one has
            // dropped out of the banner to row 2.
            std::string banner(80, ' ');
            for (const std::size_t column : {19u, 29u, 49u, 59u}) {
                banner.replace(column - 1, word.size(), word);
            }
            EXPECT_EQ(screen.row_text(1), banner);
            // The slice covers columns 30 to 55. Nine blanks lead up to column 39, where the word
            // stands, and the remaining 17 places hold the word and blanks: a three-letter word is
            // followed by 14.
            EXPECT_EQ(screen.row_text(2).substr(29, 26),
                      std::string(9, ' ') + word + std::string(17 - word.size(), ' '));
            // The hit arrow may still stand in column 41: it goes a moment
            // into the fall.
            for (int r = 3; r <= 19; ++r) {
                std::string rest = screen.row_text(r).substr(29, 26);
                std::replace(rest.begin(), rest.end(), '\x18', ' ');
                EXPECT_EQ(rest, std::string(26, ' ')) << r;
            }
            // The slice covers columns 33 to 51: five signs and a blank, eight places for the
            // word, five signs. The subtraction is unsigned, so it relies on words of at most
            // eight letters.
            EXPECT_EQ(screen.row_text(20).substr(32, 19),
                      "===== " + word + std::string(8 - word.size(), ' ') + "=====");
            EXPECT_EQ(screen.row_text(21), std::string(80, ' '));
        }
        // The first start has no word before it. At least two are needed for the checks above to
        // have seen a screen that follows another word.
        EXPECT_GE(starts, 2);
    }
}

// All three keys end the race, but F1 and F2 leave their character in column 39 of the echo row
// while ESC leaves a blank. None of them is counted as a typing error.
TEST(WordRace, PageKeysAreEchoedButEscapeIsNot) {
    struct Case {
        const char* name;
        console::Key key;
        GameScreen next;
        char echo;
    };
    for (const Case& c : {Case{"F1", f1_key, GameScreen::word_results, char(f1_key.code)},
                          Case{"F2", f2_key, GameScreen::word_introduction, char(f2_key.code)},
                          Case{"ESC", escape_key, GameScreen::main_menu, ' '}}) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.press(c.key, 300ms);
        EXPECT_EQ(rig.run_one(GameScreen::word_race), c.next);
        EXPECT_EQ(rig.cell(21, 39).character, static_cast<std::uint8_t>(c.echo));
        EXPECT_EQ(rig.state.error_count, 0);
    }
}

// F2 in the race goes back to the introduction, which carries the points
// of the unfinished race over.
TEST_F(RaceTest, CarriedScoreTakesOverAnUnfinishedRace) {
    // The first visit to the introduction carries 24 over and 'f' starts the race. One caught word
    // makes the score 34, F2 leads back, and the second visit carries that 34.
    state.score = 24;
    press('f'_key);
    backend.set_typist(for_items(word_typist(), 1, f2_key));
    EXPECT_FALSE(run_from(GameScreen::word_introduction));
    EXPECT_EQ(state.carried_score, 34);
    EXPECT_EQ(row(2), std::string(23, ' ') + "LEVEL 1   WORDS");
}

TEST_F(RaceTest, RaceWithoutErrorsEndsInTheCongratulations) {
    // The typist presses no page key, so the race runs to its own end and moves on to the results
    // by itself.
    backend.set_typist(word_typist());
    EXPECT_EQ(run_one(GameScreen::word_race), GameScreen::word_results);
    EXPECT_GT(state.score, 0);
    // The section is set to letters first so that the change to words can be seen to come from the
    // results page.
    state.finished_section = FinishedSection::letters;
    EXPECT_EQ(run_one(GameScreen::word_results), GameScreen::congratulations_page);
    EXPECT_EQ(state.finished_section, FinishedSection::words);
}

// --- Word results page --------------------------------------------------------------------

TEST(WordResults, WordsPerMinuteReplaceTheTypedCharacterCount) {
    // The input is a count of typed characters, and the page stores the speed in the same field,
    // so the count is gone once the page has run.
    struct Case {
        float typed_count;
        float words_per_minute;
        const char* line;
    };
    // Ten four-letter words with their spaces: 50 x 0.444 = 22.2.
    for (const Case& c : {Case{50, 22, "  You typed at 22  words per minute."},
                          Case{0, 0, "  You typed at 0  words per minute."},
                          Case{9, 4, "  You typed at 4  words per minute."},        // 3.996
                          Case{62, 28, "  You typed at 28  words per minute."}}) {  // 27.528
        SCOPED_TRACE(c.typed_count);
        RaceRig rig;
        rig.state.typed_count = c.typed_count;
        // With no errors recorded the page goes on to the congratulations without a key, which is
        // why none is queued here.
        EXPECT_EQ(rig.run_one(GameScreen::word_results), GameScreen::congratulations_page);
        EXPECT_EQ(rig.state.typed_count, c.words_per_minute);
        EXPECT_EQ(rig.row(6), c.line);
    }
}

TEST_F(RaceTest, ResultsListEveryErrorWithCommaAndBlank) {
    state.score = 34;
    state.best_score = 40;
    state.typed_count = 50;
    state.player_name = "Ann";
    state.error_count = 2;
    state.error_list[1] = 'a';
    state.error_list[2] = 's';
    press(escape_key, 1ms);
    EXPECT_EQ(run_one(GameScreen::word_results), GameScreen::main_menu);
    EXPECT_EQ(row(2), std::string(31, ' ') + "LEVEL 1  WORDS");
    EXPECT_EQ(row(4), "  You scored 34 and the maximum you have obtained on this level is 40 .");
    EXPECT_EQ(row(6), "  You typed at 22  words per minute.");
    // The separator follows the last letter as well, so the line ends in a comma and a blank.
    // Comparing one column more than the text shows that no further letter comes after it.
    const std::string errors = "You made 2 error(s) Ann. Your errors were the letters a, s, ";
    EXPECT_EQ(text_at(8, 3, errors.size() + 1), errors + " ");
    EXPECT_EQ(row(11), "  If you would like to practice these letters, do so now.");
    EXPECT_EQ(row(18), "  When you are done, simply press the enter key.");
}

TEST(WordResults, PracticePauseRoutes) {
    // F2 plays the race again and puts the score back to the carried 24. The other keys leave the
    // 44 points as they are.
    struct Case {
        const char* name;
        console::Key key;
        GameScreen next;
        float score;
    };
    for (const Case& c : {Case{"F2", f2_key, GameScreen::word_race, 24},
                          Case{"F1", f1_key, GameScreen::replay_question, 44},
                          Case{"Enter", enter_key, GameScreen::replay_question, 44},
                          Case{"ESC", escape_key, GameScreen::main_menu, 44}}) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.state.score = 44;
        rig.state.carried_score = 24;
        // One recorded error is needed to reach the practice pause; a run without errors would go
        // straight to the congratulations.
        rig.state.error_count = 1;
        rig.state.error_list[1] = 's';
        rig.press(c.key, 1ms);
        EXPECT_EQ(rig.run_one(GameScreen::word_results), c.next);
        EXPECT_EQ(rig.state.score, c.score);
        EXPECT_TRUE(rig.cursor().visible);
    }
}

// The race played again starts from the carried score; the best score
// keeps the earlier maximum.
TEST_F(RaceTest, ReplayFromThePracticePauseStartsFromTheCarriedScore) {
    state.score = 44;
    state.best_score = 44;
    state.carried_score = 24;
    state.error_count = 1;
    state.error_list[1] = 's';
    press(f2_key, 1ms);
    ASSERT_EQ(run_one(GameScreen::word_results), GameScreen::word_race);
    // The key for the race is queued after the results page has returned, and it ends the race at
    // once, so the row still shows the starting score.
    press(f1_key, 1ms);
    run_one(GameScreen::word_race);
    EXPECT_EQ(row(23), "    Your score is 24   and your maximum is 44");
    EXPECT_EQ(state.best_score, 44);
}

}  // namespace
}  // namespace game
