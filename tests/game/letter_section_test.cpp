// The letter section: introduction page, letter race and letter results page.
#include "game/letter_section.h"

#include <algorithm>
#include <set>

#include "console/keys.h"
#include "game/item_draw.h"
#include "game/tables.h"
#include "race_backend.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using console::keys::function_key;

// The letters a typist hits, in order.
RaceBackend::Typist recording(RaceBackend::Typist typist, std::vector<char>& letters) {
    // The returned typist keeps a reference to `letters`, so the caller's vector must outlive it
    // and every race it types for.
    return [typist = std::move(typist), &letters](const console::Screen& screen) {
        auto key = typist(screen);
        if (key) {
            // A look at the screen that brings no key is handed on but not recorded, so the list
            // holds hits only. The cast suits plain characters; a page key would not survive it.
            letters.push_back(static_cast<char>(key->code));
        }
        return key;
    };
}

// --- Introduction page ----------------------------------------------------------

TEST_F(RaceTest, IntroductionShowsWhereTheLetterWillStand) {
    // The key is queued before the page runs, since the page waits for one; what it drew is still
    // on the screen after it has returned.
    press(escape_key);
    run_one(GameScreen::letter_introduction);
    EXPECT_EQ(row(2), std::string(23, ' ') + "LEVEL 1   LETTERS");
    EXPECT_EQ(row(5), "  On the next screen near the bottom, a letter will appear between");
    EXPECT_EQ(row(7), "                      =====   =====");
    EXPECT_EQ(row(12), "of the screen.  When the time is up, you will hear a beep.");
    EXPECT_EQ(row(17), "hand on jkl;");
    EXPECT_EQ(row(19), "  Press `f' to begin.");
    EXPECT_EQ(row(25), "F1 for next page, F2 for last page, ESC for Menu.");
}

TEST_F(RaceTest, IntroductionBlinksABlockCursorBetweenTheMarkers) {
    backend.record_frames();
    press('x'_key);
    press(escape_key);
    run_one(GameScreen::letter_introduction);
    // The cursor is read from the first recorded frame because leaving the page hides it again.
    // The unknown `x' before ESC keeps the page waiting a little longer.
    const auto& waiting = backend.frames().front().screen.cursor();
    EXPECT_TRUE(waiting.visible);
    EXPECT_EQ(waiting.row, 7);
    // The markers fill columns 23 to 27 and 31 to 35 of row 7, so column 29 is the middle of the
    // three blanks between them.
    EXPECT_EQ(waiting.column, 29);
    EXPECT_EQ(waiting.shape_start, 0);
    EXPECT_EQ(waiting.shape_end, 7);
}

TEST(LetterIntroduction, PageKeysLeadOnAndHideTheCursor) {
    struct Case {
        const char* name;
        Keys keys;
        SkillLevel skill;
        GameScreen next;
    };
    const Case cases[] = {
        {"f", {'f'_key}, SkillLevel::beginning, GameScreen::letter_race},
        {"F1", {f1_key}, SkillLevel::beginning, GameScreen::letter_race},
        {"F2, Beginning", {f2_key}, SkillLevel::beginning, GameScreen::exercise_4},
        {"F2, Intermediate", {f2_key}, SkillLevel::intermediate, GameScreen::exercise_4},
        {"F2, Advanced", {f2_key}, SkillLevel::advanced, GameScreen::main_menu},
        {"ESC", {escape_key}, SkillLevel::beginning, GameScreen::main_menu},
        {"other keys first",
         {'F'_key, 'j'_key, ' '_key, enter_key, f3_key, 'f'_key},
         SkillLevel::beginning,
         GameScreen::letter_race},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case, so that neither the skill level nor the hidden cursor of one
        // case can make the next one pass.
        RaceRig rig;
        rig.state.skill_level = c.skill;
        for (const auto& key : c.keys) {
            rig.press(key);
        }
        EXPECT_EQ(rig.run_one(GameScreen::letter_introduction), c.next);
        // An empty queue shows that none of the earlier keys ended the page. If the capital `F'
        // counted as `f', the last case would leave five keys behind.
        EXPECT_EQ(rig.backend.keys_left(), 0u);
        EXPECT_FALSE(rig.cursor().visible);
        EXPECT_EQ(rig.cursor().shape_start, 7);
        EXPECT_EQ(rig.cursor().shape_end, 7);
    }
}

// --- Letter race -------------------------------------------------------------------

TEST_F(RaceTest, RaceSetUpClearsScoreAndErrorsAndDrawsTheSlot) {
    // Values left from an earlier race: score and errors must go, while the best score has to come
    // through the set-up untouched.
    state.score = 50;
    state.error_count = 5;
    state.best_score = 60;
    press(f1_key);
    EXPECT_EQ(run_one(GameScreen::letter_race), GameScreen::letter_results);
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.error_count, 0);
    EXPECT_EQ(state.best_score, 60);
    // The two halves of the slot take columns 29 to 34 and 38 to 43. That leaves 35 to 37 open,
    // with the letter's column 36 in the middle.
    EXPECT_EQ(text_at(20, 29, 6), "======");
    EXPECT_EQ(text_at(20, 38, 6), "======");
    EXPECT_EQ(row(3), std::string(59, ' ') + "LEVEL  1   LETTERS");
    EXPECT_EQ(row(25), "F1 for next page, F2 for last page, ESC for Menu.");
    // Nine copies in the top banner; the centre one has dropped out of it.
    const std::string target = text_at(20, 36, 1);
    // Columns 32 to 40 hold the nine places of the banner, so the blank is the fifth, column 36.
    // The next check finds that copy one row down, still in its column.
    EXPECT_EQ(text_at(1, 32, 9), std::string(4, target[0]) + " " + std::string(4, target[0]));
    EXPECT_EQ(text_at(2, 36, 1), target);
    EXPECT_FALSE(cursor().visible);
    EXPECT_EQ(cursor().shape_start, 7);
}

// Seconds times hours of the clock, 0 whenever either reads 0.
TEST(LetterRace, ReseedsFromTheClock) {
    struct Case {
        int hour;
        int second;
        std::int32_t seed;
    };
    for (const Case& c : {Case{10, 45, 450}, Case{0, 45, 0}, Case{10, 0, 0}, Case{23, 59, 1357}}) {
        SCOPED_TRACE(c.seed);
        RaceRig rig;
        // The pool size here must be the one given to draw_item_number below, or the same seed
        // would give other letters.
        rig.state.pool_size = 69;
        std::vector<char> letters;
        rig.backend.set_typist(for_items(recording(letter_typist(), letters), 3));
        // The minute is 30 in each case and is no part of the expected seed, so a race that used
        // it would draw other letters.
        rig.set_clock(c.hour, 30, c.second);
        rig.run_one(GameScreen::letter_race);

        // A second console, reseeded with the expected product, foretells the draws. Its game
        // state is kept across the three draws, because each draw depends on the pick before it.
        console::TestTerminal scratch;
        GameState draws;
        scratch.console.reseed(c.seed);
        ASSERT_EQ(letters.size(), 3u);
        for (const char letter : letters) {
            // Item numbers count from 1 and the pool from 0, hence the 1 taken off.
            EXPECT_EQ(letter, letter_pool[draw_item_number(scratch.console, draws, 69) - 1]);
        }
    }
}

// The first `count` letters that a race reseeded with `seed` drops from a
// pool of `pool_size`.
std::vector<char> letters_after_seed(std::int32_t seed, int count, int pool_size) {
    // Works without a race: a console of its own and a new game state draw in the same order as
    // the race does. Both have to live through the whole loop, or the rule against repeats would
    // start afresh at each letter.
    console::TestTerminal scratch;
    GameState draws;
    scratch.console.reseed(seed);
    std::vector<char> letters;
    for (int letter = 0; letter < count; ++letter) {
        letters.push_back(letter_pool[draw_item_number(scratch.console, draws, pool_size) - 1]);
    }
    return letters;
}

// The second turns between the two readings: 09:59:59, then 10:00:00.
// Seconds first, each from a reading of its own, gives 59 x 10; hours
// first would give 9 x 0, and one reading for both 9 x 59.
TEST_F(RaceTest, ReseedTakesSecondsAndHoursFromReadingsOfTheirOwn) {
    state.pool_size = 69;
    std::vector<char> letters;
    backend.set_typist(for_items(recording(letter_typist(), letters), 3));
    set_clock(9, 59, 59);
    // The clock stands at 9:59:59 for the first reading and moves on only after it, so a second
    // reading gets 10:00:00.
    backend.move_clock_after_next_reading(1s);
    run_one(GameScreen::letter_race);
    const std::vector<char> expected = letters_after_seed(59 * 10, 3, 69);
    // Guards for the test itself: if the seeds 0 or 531 happened to give the same three letters as
    // 590, a match would not tell the orders of reading apart.
    ASSERT_NE(expected, letters_after_seed(0, 3, 69));
    ASSERT_NE(expected, letters_after_seed(9 * 59, 3, 69));
    EXPECT_EQ(letters, expected);
}

TEST(LetterRace, DropsOnlyTheLevelsShareOfThePoolNeverTwiceInARow) {
    struct Case {
        int pool_size;
        int races;
    };
    // Level 1; level 11 (never "z" or "/"); level 16 (never "&").
    for (const Case& c : {Case{8, 1}, Case{28, 1}, Case{69, 3}}) {
        SCOPED_TRACE(c.pool_size);
        RaceRig rig;
        rig.state.pool_size = c.pool_size;
        std::vector<char> letters;
        // No limit on the items here, so each race runs until its time is up and yields enough
        // letters to cover the share.
        rig.backend.set_typist(recording(letter_typist(), letters));
        for (int race = 0; race < c.races; ++race) {
            rig.run_one(GameScreen::letter_race);
        }
        // With too few letters a missing one could be mere chance. The whole pool of 69 gets three
        // races, which makes more than 600 draws.
        ASSERT_GT(letters.size(), 200u * static_cast<std::size_t>(c.races));
        const std::string_view share = letter_pool.substr(0, static_cast<std::size_t>(c.pool_size));
        const std::set<char> seen(letters.begin(), letters.end());
        // Equal sets check both directions: no letter from beyond the share has fallen, and none
        // within it was left out.
        EXPECT_EQ(seen, std::set<char>(share.begin(), share.end()));
        // Letters and game state carry over from race to race, so this also compares the last
        // letter of one race with the first of the next.
        EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end());
    }
}

TEST(LetterRace, FirstLetterNeverRepeatsTheLastPickOfAnotherScreen) {
    auto first_letter = [](int last_drawn_index) {
        RaceRig rig;
        // Picks are numbered from 1, so 0 matches no letter and leaves the first draw free.
        rig.state.last_drawn_index = last_drawn_index;
        rig.press(f1_key);
        rig.run_one(GameScreen::letter_race);
        // The race stores its own pick in the same field, which is how the next screen that draws
        // can avoid it.
        EXPECT_EQ(rig.state.last_drawn_index,
                  static_cast<int>(letter_pool.find(rig.text_at(20, 36, 1))) + 1);
        return rig.text_at(20, 36, 1);
    };
    const std::string unhindered = first_letter(0);
    // Both rigs start alike except for the last pick. The letter drawn freely is thus the one that
    // would come again if the race ignored that pick.
    EXPECT_NE(first_letter(static_cast<int>(letter_pool.find(unhindered)) + 1), unhindered);
}

TEST_F(RaceTest, WrongKeysBeepAndListTheFallingLetterWhichCanStillBeHit) {
    int wrong = 0;
    backend.set_typist(for_items(
        [&wrong](const console::Screen& screen) -> std::optional<console::Key> {
            if (wrong < 3) {
                ++wrong;
                return '9'_key;  // no letter of level 1
            }
            // The letter is read off the screen only after three wrong keys, so the hit proves
            // that they did not take it away.
            return console::keys::character(screen.cell(20, letter_column).character);
        },
        1, f1_key));
    EXPECT_EQ(run_one(GameScreen::letter_race), GameScreen::letter_results);
    EXPECT_EQ(state.score, 2);
    ASSERT_EQ(state.error_count, 3);
    // The list starts at index 1 and holds the letter that was due, not the key typed. All three
    // entries are equal because the same letter was still falling.
    EXPECT_NE(state.error_list[1], '9');
    EXPECT_EQ(state.error_list[2], state.error_list[1]);
    EXPECT_EQ(state.error_list[3], state.error_list[1]);
    // Only tones of the beep kind are counted, so that other sounds of the race don't matter.
    const auto beeps =
        std::count_if(backend.played().begin(), backend.played().end(),
                      [](const auto& p) { return p.tone.kind == console::ToneKind::beep; });
    EXPECT_EQ(beeps, 3);
}

TEST(LetterRace, PageKeysLeaveTheRaceAsItStands) {
    struct Case {
        const char* name;
        console::Key key;
        GameScreen next;
    };
    for (const Case& c : {Case{"F1", f1_key, GameScreen::letter_results},
                          Case{"F2", f2_key, GameScreen::letter_introduction},
                          Case{"ESC", escape_key, GameScreen::main_menu}}) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.press('9'_key);
        // The page key comes 1.5 seconds into the race. An end before 2 seconds then shows that
        // the key broke it off and the time did not run out.
        rig.press(c.key, 1500ms);
        EXPECT_EQ(rig.run_one(GameScreen::letter_race), c.next);
        EXPECT_EQ(rig.state.error_count, 1);
        EXPECT_LT(rig.backend.elapsed(), 2s);
    }
}

// An é typed at a UTF-8 terminal is no key in the game: not F1 (code 130
// here), nor a wrong letter.
TEST(LetterRace, TypedPcCharacterIsNoKey) {
    RaceRig rig;
    give_page_key_codes(rig.console);
    rig.backend.type_utf8("é", 1500ms);
    rig.press(escape_key, 1500ms);
    // Taken as F1, the é would lead to the results page instead. The two waits of 1.5 seconds add
    // up to the 3 seconds checked below, so the race went on until ESC.
    EXPECT_EQ(rig.run_one(GameScreen::letter_race), GameScreen::main_menu);
    EXPECT_EQ(rig.state.error_count, 0);
    EXPECT_GE(rig.backend.elapsed(), 3s);
}

// Far more wrong keys than the list has places for.
TEST_F(RaceTest, ErrorsPastThe80thAreCountedButNotListed) {
    for (int key = 0; key < 85; ++key) {
        press('9'_key);
    }
    press(f1_key);
    run_one(GameScreen::letter_race);
    EXPECT_EQ(state.error_count, 85);
    // The delay of 1 ms keeps ESC from already waiting in the keyboard when the results page
    // starts.
    press(escape_key, 1ms);
    run_one(GameScreen::letter_results);
    EXPECT_EQ(row(5), "You made 85 error(s)  .");
    std::string list;
    // The opening words take 31 columns and 80 letters with their commas 160, which makes 191 and
    // runs over three rows of 80. Row 10 is read as well, so a longer list would be noticed.
    for (int r = 7; r <= 10; ++r) {
        list += row(r);
    }
    // Each listed error brings one comma and the opening words have none, so the commas count the
    // errors.
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 80);
}

// --- Letter results page ------------------------------------------------------------

TEST_F(RaceTest, ResultsListEveryErrorWithItsComma) {
    // The page works from the game state alone, so no race is needed. The error list is filled
    // from index 1, as the race fills it.
    state.score = 24;
    state.best_score = 24;
    state.player_name = "Ann";
    state.error_count = 3;
    state.error_list[1] = 'f';
    state.error_list[2] = 'j';
    state.error_list[3] = 'f';
    press(escape_key, 1ms);
    EXPECT_EQ(run_one(GameScreen::letter_results), GameScreen::main_menu);
    EXPECT_EQ(row(2), std::string(31, ' ') + "LEVEL 1  LETTERS");
    EXPECT_EQ(row(3), "");
    EXPECT_EQ(row(4), "You scored 24 and the maximum you have obtained on this level is 24 .");
    EXPECT_EQ(row(5), "You made 3 error(s) Ann.");
    EXPECT_EQ(row(6), "");
    EXPECT_EQ(row(7), "Your error(s) were the letters f,j,f,");
}

// Regression: the error list shared the key buffer with the keystroke check,
// so "ra" typed on the word practice page showed as the letters r and a,
// and the F2 that left it as the third, on the results shown again.
TEST_F(RaceTest, ResultsShownAgainAfterWordPracticeListTheRacesOwnErrors) {
    state.level = 5;
    state.pool_size = pool_size_for(5);
    // With Advanced the branch after the letters would skip the word practice page, and this test
    // would never reach it.
    set_skill(SkillLevel::intermediate);
    give_page_key_codes(console);
    int wrong = 0;
    backend.set_typist(for_items(
        [&wrong](const console::Screen&) -> std::optional<console::Key> {
            return wrong++ < 3 ? std::optional('9'_key) : std::nullopt;
        },
        1, f1_key));
    ASSERT_EQ(run_one(GameScreen::letter_race), GameScreen::letter_results);
    // From here on the queued keys drive the pages; the race's typist must no longer answer for
    // them.
    backend.set_typist(nullptr);
    ASSERT_EQ(state.error_count, 3);
    press(enter_key, 1ms);
    ASSERT_EQ(run_one(GameScreen::letter_results), GameScreen::after_letter_branch);
    // The row as first shown is the measure for the second showing, so the test needs no knowledge
    // of which letter fell.
    const std::string listed = row(7);
    ASSERT_EQ(run_one(GameScreen::after_letter_branch), GameScreen::word_practice_page);
    type("ra");
    press(function_key(2));
    ASSERT_EQ(run_one(GameScreen::word_practice_page), GameScreen::letter_results);
    press(escape_key, 1ms);
    EXPECT_EQ(run_one(GameScreen::letter_results), GameScreen::main_menu);
    EXPECT_EQ(row(7), listed);
}

TEST_F(RaceTest, ResultsWithoutErrorsHandOverToTheCongratulations) {
    state.score = 30;
    // Set to the other section first, so that the change to letters can only come from this page.
    // The congratulations page chooses its next screen by it.
    state.finished_section = FinishedSection::words;
    // No key is queued: without errors the page does not pause but hands over at once, leaving the
    // rows below its score line free.
    EXPECT_EQ(run_one(GameScreen::letter_results), GameScreen::congratulations_page);
    EXPECT_EQ(state.finished_section, FinishedSection::letters);
    EXPECT_EQ(row(4), "You scored 30 and the maximum you have obtained on this level is 0 .");
    for (int r = 5; r <= 25; ++r) {
        EXPECT_EQ(row(r), "") << r;
    }
}

TEST_F(RaceTest, RaceWithoutErrorsEndsInTheCongratulations) {
    // This goes through the real race rather than a state filled by hand, so it also shows that a
    // faultless race leaves the error count at 0.
    backend.set_typist(letter_typist());
    EXPECT_EQ(run_one(GameScreen::letter_race), GameScreen::letter_results);
    EXPECT_GT(state.score, 0);
    EXPECT_EQ(run_one(GameScreen::letter_results), GameScreen::congratulations_page);
}

// Coming from the word practice page, F1 and F2 still deliver its codes.
TEST(LetterResults, PracticePauseRoutesWithThePageKeysGivenBack) {
    struct Case {
        const char* name;
        console::Key key;
        GameScreen next;
        bool cursor_shown;
    };
    const Case cases[] = {
        {"F2", function_key(2), GameScreen::letter_race, true},
        {"F1", function_key(1), GameScreen::after_letter_branch, false},
        {"Enter", enter_key, GameScreen::after_letter_branch, false},
        {"ESC", escape_key, GameScreen::main_menu, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        // F1 and F2 are set to deliver other codes, as after word practice. Unless the page gives
        // the page keys back before it waits, the first two cases could not lead on.
        give_function_key(rig.console, 1, f3_key);
        give_function_key(rig.console, 2, word_practice_back_key);
        // One error is needed for the page to pause at all; with none it would go on to the
        // congratulations without reading the key.
        rig.state.error_count = 1;
        rig.state.error_list[1] = 'd';
        rig.press(c.key, 1ms);
        EXPECT_EQ(rig.run_one(GameScreen::letter_results), c.next);
        EXPECT_EQ(rig.cursor().visible, c.cursor_shown);
    }
}

}  // namespace
}  // namespace game
