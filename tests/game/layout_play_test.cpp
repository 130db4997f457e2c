// quilldrift played in a keyboard layout, on the test terminal: the pages
// that name keys name what the keys type in the layout, in the rows and
// columns of the US pages; the finger guide page, the drill lines, the
// letter race (with and without --adapt's weighting), the word practice
// page and the word race read their tables through the layout; and each
// race's record notes the layout.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/exercises.h"
#include "game/item_draw.h"
#include "game/layout_levels.h"
#include "game/layout_pages.h"
#include "game/layout_pool.h"
#include "game/page_keys.h"
#include "game/tables.h"
#include "game_fixture.h"
#include "keyboard/key_table.h"
#include "race_backend.h"

namespace game {
namespace {

using keyboard::Layout;
using std::chrono::milliseconds;

// One game on the test terminal, in a layout.
struct Game {
    // Level and pool size are set together because the draws take their range from pool_size; a
    // level alone would leave the letter pages with the wrong share.
    explicit Game(Layout layout, int level = 1, SkillLevel skill = SkillLevel::beginning) {
        give_page_key_codes(terminal.console);
        state.layout = layout;
        state.level = level;
        state.pool_size = pool_size_for(level);
        state.skill_level = skill;
    }

    // Runs one page; none when it waits for a key the script lacks.
    std::optional<GameScreen> page(GameScreen screen) {
        try {
            return run_screen(screen, terminal.console, state);
        } catch (const console::ScriptExhausted&) {
            // The page has been drawn and is waiting, so its rows can still be read after an empty
            // result. Tests use this to look at pages that no scripted key leaves.
            return std::nullopt;
        }
    }
    std::string row(int r) const { return terminal.row(r); }

    console::TestTerminal terminal;
    progress::MemoryProgressLog progress_log;
    // The state keeps a pointer to progress_log, so the log is declared before it and is destroyed
    // after it. A copied Game would have a state that still points at the log of the first one.
    GameState state = recording_state(progress_log);
};

struct RowFact {
    Layout layout;
    int row;
    std::string text;
};

// Facts for other layouts are passed over, which lets one table serve a loop over several layouts.
// A layout with no facts in the table therefore passes without a single check.
void expect_rows(const Game& game, const std::vector<RowFact>& facts) {
    for (const RowFact& fact : facts) {
        if (fact.layout == game.state.layout) {
            SCOPED_TRACE(std::string(keyboard::layout_name(fact.layout)) + " row " +
                         std::to_string(fact.row));
            EXPECT_EQ(game.row(fact.row), fact.text);
        }
    }
}

// --- The pages that name keys -------------------------------------------------

const std::vector<RowFact> menu_facts = {
    {Layout::us, 11, "2       gh                   10      c comma"},
    {Layout::us, 12, "3       ei                   11      x period z backslash"},
    {Layout::us, 13, "4       wo                   12      question mark"},
    {Layout::dvorak, 10, "1       aoeu htns             9      xm"},
    {Layout::dvorak, 11, "2       id                   10      j w"},
    {Layout::dvorak, 12, "3       .c                   11      q v ; z"},
    {Layout::dvorak, 13, "4       ,r                   12      Z"},
    {Layout::dvorak, 16, "7       'l                   15      56"},
    {Layout::dvorak, 17, "8       kb                   16      Uppercase # $ &"},
    {Layout::colemak, 10, "1       arst neio             9      bm"},
    {Layout::colemak, 12, "3       fu                   11      x period z backslash"},
    {Layout::colemak_dh, 10, "1       arst neio             9      vh"},
    {Layout::workman, 10, "1       asht neoi             9      vl"},
    {Layout::workman, 11, "2       gy                   10      m comma"},
};

TEST(LayoutPages, TheMenuNamesEachLevelsKeysAsTheLayoutTypesThem) {
    // The US menu is drawn once as the reference for the fixed parts of the other menus. Both
    // calls to page give no screen, because the menu waits for a choice.
    Game us(Layout::us);
    EXPECT_FALSE(us.page(GameScreen::main_menu));
    for (const Layout layout : keyboard::layouts_for(keyboard::LayoutUse::game_levels)) {
        SCOPED_TRACE(keyboard::layout_name(layout));
        Game game(layout);
        EXPECT_FALSE(game.page(GameScreen::main_menu));
        expect_rows(game, menu_facts);
        // The level numbers and the keys of the second column stay in
        // their columns, whatever the layout's keys are.
        for (int r = 10; r <= 17; ++r) {
            SCOPED_TRACE(r);
            // The level number and the gap after it take 8 columns, from column 1 on the left and
            // from column 30 on the right, so keys begin at columns 9 and 38. A key text of
            // another length on the left must not push the right half along.
            EXPECT_EQ(game.terminal.text_at(r, 1, 8), us.terminal.text_at(r, 1, 8));
            EXPECT_EQ(game.terminal.text_at(r, 30, 8), us.terminal.text_at(r, 30, 8));
            EXPECT_NE(game.terminal.text_at(r, 38, 1), " ");
        }
        // These rows name no level's keys, so they must match the US menu whole.
        for (const int r : {1, 4, 7, 18, 21}) {
            EXPECT_EQ(game.row(r), us.row(r)) << r;
        }
    }
}

TEST(LayoutPages, TheLetterIntroductionPlacesTheFingersOnTheLayoutsHomeKeys) {
    const std::vector<RowFact> facts = {
        {Layout::us, 16,
         "  Place the fingers of your left hand on asdf, and the fingers of your right"},
        {Layout::us, 17, "hand on jkl;"},
        {Layout::dvorak, 16,
         "  Place the fingers of your left hand on aoeu, and the fingers of your right"},
        {Layout::dvorak, 17, "hand on htns"},
        {Layout::workman, 17, "hand on neoi"},
    };
    for (const Layout layout : {Layout::us, Layout::dvorak, Layout::workman}) {
        Game game(layout);
        game.terminal.backend.press(escape_key);
        EXPECT_EQ(game.page(GameScreen::letter_introduction), GameScreen::main_menu);
        expect_rows(game, facts);
        // The key that starts the race stays f in each layout tried here, although f is not a home
        // key on Dvorak or Workman.
        EXPECT_EQ(game.row(19), "  Press `f' to begin.");
    }
}

TEST(LayoutPages, TheFirstInstructionsPageNamesTheLayoutsKeysInItsSentences) {
    // Separators belong to the sentence and keys to the layout: the Dvorak list "q,v,;,and z" has
    // the semicolon as a key between two commas. Row 17 has no moved key in it and reads the same
    // on Dvorak as on US.
    const std::vector<RowFact> facts = {
        {Layout::us, 11, "`home' keys:  asdf  jkl;.  On these 8 keys your fingers rest."},
        {Layout::us, 15, "while level 11 adds  x,period,z,and backslash. Level 12 adds only"},
        {Layout::dvorak, 11, "`home' keys:  aoeu  htns.  On these 8 keys your fingers rest."},
        {Layout::dvorak, 14, "  Levels 2 through 9 add two letters each.  Level 10 adds j and w"},
        {Layout::dvorak, 15, "while level 11 adds  q,v,;,and z. Level 12 adds only"},
        {Layout::dvorak, 16, "the Z.  Levels 13 to 15 add the 10 numbers 1234567890."},
        {Layout::dvorak, 17, "Level 16 adds the uppercase letters and the symbols @ # $."},
        {Layout::colemak, 14,
         "  Levels 2 through 9 add two letters each.  Level 10 adds c and comma"},
    };
    for (const Layout layout : {Layout::us, Layout::dvorak, Layout::colemak}) {
        Game game(layout);
        // The delay lets the page finish drawing first, since keys that come earlier are dropped.
        game.terminal.backend.press(console::keys::space, milliseconds(1));
        EXPECT_EQ(game.page(GameScreen::instructions_page_1), GameScreen::instructions_page_2);
        expect_rows(game, facts);
        EXPECT_EQ(game.row(20), "PRESS THE SPACE BAR TO CONTINUE");
    }
}

TEST(LayoutPages, AKeyNameTheRowDoesNotHoldIsAFaultOfTheTable) {
    // The entry claims that row 1 has "asdf" from column 3. The first row holds other keys there
    // and the second ends too soon, so both throw, even for US, where nothing would be replaced.
    // Row 2 has no entry, so its text comes back as it was.
    const NamedKeys wrong[] = {{1, 3, "asdf"}};
    EXPECT_THROW(row_in_layout(Layout::us, 1, "  jkl;", wrong), std::logic_error);
    EXPECT_THROW(row_in_layout(Layout::dvorak, 1, "  as", wrong), std::logic_error);
    EXPECT_EQ(row_in_layout(Layout::dvorak, 2, "  jkl;", wrong), "  jkl;");
}

// --- The pages of a level -------------------------------------------------------

TEST(LayoutLevel, DvorakLevelTwosFingerGuidePageNamesItsKeysAndFingers) {
    Game game(Layout::dvorak, 2);
    // No key is scripted, so getting exercise_1 back shows that this page moves on without waiting
    // for one.
    EXPECT_EQ(game.page(GameScreen::finger_guide_page), GameScreen::exercise_1);
    EXPECT_EQ(game.row(2), std::string(23, ' ') + "LEVEL 2   LETTERS");
    EXPECT_EQ(game.row(4), "  Place the fingers of your left hand on the letters");
    EXPECT_EQ(game.row(5), "`aoeu'  and the fingers of your right hand on the letters `htns'.");
    EXPECT_EQ(game.row(7), "  Always type i with your u-finger and d with your h-finger.");
    EXPECT_EQ(game.row(8), "");
}

TEST(LayoutLevel, ADrillLineIsTypedWithTheLayoutsCharacters) {
    const std::string line(layout_drill_line(Layout::dvorak, 2, 1));
    // The rest of the test relies on the line starting with u, the key the error message must
    // name, so another start ends the test at once.
    ASSERT_EQ(line.substr(0, 7), "uuu uiu");
    // The US line's first key is wrong here: the page asks for the
    // character the same key types on Dvorak.
    Game wrong(Layout::dvorak, 2);
    wrong.terminal.backend.type("f", milliseconds(1000));
    // A wrong key does not advance the line. The page goes on waiting for u, the script is empty,
    // and the result is none.
    EXPECT_FALSE(wrong.page(GameScreen::exercise_1));
    EXPECT_EQ(wrong.row(11), line);
    EXPECT_EQ(wrong.row(14),
              "You made an error with your last keystroke.  Please press the correct key `u'.");
    Game typed(Layout::dvorak, 2);
    typed.terminal.backend.type(line, milliseconds(1000));
    // The whole line typed without a mistake leads to the next exercise and leaves the message row
    // empty.
    EXPECT_EQ(typed.page(GameScreen::exercise_1), GameScreen::exercise_2);
    EXPECT_EQ(typed.row(14), "");
}

TEST(LayoutLevel, TheWordPracticePageShowsWordsOfTheLayoutsList) {
    Game game(Layout::colemak, 4);
    // The page picks its word by a draw, so the test asks whether the word is in the level's list
    // and does not expect a certain one.
    std::set<std::string> list;
    for (int number = 1; number <= words_per_level; ++number) {
        list.insert(std::string(layout_word(Layout::colemak, 4, number)));
    }
    EXPECT_FALSE(game.page(GameScreen::word_practice_page));
    EXPECT_EQ(list.count(game.row(11)), 1u) << game.row(11);
}

// --- The races --------------------------------------------------------------------

// The letters a typist hits, in order.
RaceBackend::Typist recording(RaceBackend::Typist typist, std::vector<char>& letters) {
    // The wrapper owns the typist but only refers to the letters, so the caller's vector has to
    // outlive every race run with it. The key is handed on unchanged, and a turn without a key
    // records nothing.
    return [typist = std::move(typist), &letters](const console::Screen& screen) {
        auto key = typist(screen);
        if (key) {
            letters.push_back(static_cast<char>(key->code));
        }
        return key;
    };
}

TEST(LayoutLetterRace, DrawsFromTheLevelsShareOfTheMappedPool) {
    for (const Layout layout : {Layout::dvorak, Layout::workman}) {
        SCOPED_TRACE(keyboard::layout_name(layout));
        RaceRig rig;
        rig.state.layout = layout;
        rig.state.level = 2;
        rig.state.pool_size = pool_size_for(2);
        std::vector<char> letters;
        rig.backend.set_typist(recording(letter_typist(), letters));
        EXPECT_EQ(rig.run_one(GameScreen::letter_race), GameScreen::letter_results);
        // The sets compared below must be equal, so each of the 10 letters in the share has to
        // fall at least once. A short race could miss one by chance, and this check tells that
        // case apart from a wrong pool.
        ASSERT_GT(letters.size(), 100u);
        const std::string share = layout_share(layout, 2);
        EXPECT_EQ(std::set<char>(letters.begin(), letters.end()),
                  std::set<char>(share.begin(), share.end()));
        EXPECT_EQ(rig.run_one(GameScreen::letter_results), GameScreen::congratulations_page);
        // One record for the race and its results page together: running the second screen must
        // not log the race again.
        ASSERT_EQ(rig.progress_log.races().size(), 1u);
        EXPECT_EQ(rig.progress_log.races()[0].layout, layout);
        // The typist hits just the letters it sees, so each recorded hit must have counted as a
        // right key.
        EXPECT_EQ(rig.progress_log.races()[0].keys.right_keys(),
                  static_cast<std::int64_t>(letters.size()));
    }
}

// --adapt's focus keys are characters; in a layout they are those the
// learner typed there, which the mapped share holds at its own places.
TEST(LayoutLetterRace, FocusKeysWeighTheirPlacesInTheMappedShare) {
    GameState state;
    state.level = 2;
    state.pool_size = pool_size_for(2);
    state.focus_keys = "d";
    // With no layout set the state uses the US one. The focus key is the character d and not a key
    // position, so changing the layout moves it to another place in the share.
    const FocusItems us = focus_letters(state);
    state.layout = Layout::dvorak;
    const FocusItems dvorak = focus_letters(state);
    EXPECT_EQ(us.items.count(), 1u);
    // Item numbers start at 1, as the draw gives them, so the third letter is item 3 and not 2.
    EXPECT_TRUE(us.items[3]);  // "asdf...": d is the third
    EXPECT_EQ(dvorak.items.count(), 1u);
    EXPECT_TRUE(dvorak.items[10]);  // "aoeuhtnsid": the h key's d is the tenth
    EXPECT_GT(dvorak.share, 0.0f);
    // One focus letter among ten gets the same share of the draws wherever it stands.
    EXPECT_EQ(dvorak.share, us.share);
}

TEST(LayoutWordRace, DropsWordsOfTheLayoutsListAndRecordsTheLayout) {
    RaceRig rig;
    rig.state.layout = Layout::colemak_dh;
    rig.state.level = 3;
    rig.state.pool_size = pool_size_for(3);
    std::set<std::string> list;
    for (int number = 1; number <= words_per_level; ++number) {
        list.insert(std::string(layout_word(Layout::colemak_dh, 3, number)));
    }
    std::set<std::string> fallen;
    // The word is noted before the typist acts on the same screen. A new word_typist is made on
    // each call, so it carries nothing over from one screen to the next.
    rig.backend.set_typist([&](const console::Screen& screen) {
        fallen.insert(word_at(screen, 20, word_column));
        return word_typist()(screen);
    });
    EXPECT_EQ(rig.run_one(GameScreen::word_race), GameScreen::word_results);
    // Screens with no word in that row add an empty text, which is in no list and would fail the
    // loop below.
    fallen.erase("");
    // Without a least number of words the loop could pass after checking few or none.
    ASSERT_GT(fallen.size(), 5u);
    for (const std::string& word : fallen) {
        EXPECT_EQ(list.count(word), 1u) << word;
    }
    EXPECT_EQ(rig.run_one(GameScreen::word_results), GameScreen::congratulations_page);
    ASSERT_EQ(rig.progress_log.races().size(), 1u);
    EXPECT_EQ(rig.progress_log.races()[0].layout, Layout::colemak_dh);
}

}  // namespace
}  // namespace game
