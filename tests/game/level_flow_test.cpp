// The level flow: where a level starts, the finger guide page, the branch
// after the letter section and the congratulations page.
#include "game/level_flow.h"

#include <string>
#include <vector>

#include "console/keys.h"
#include "game/page_keys.h"
#include "game/tables.h"
#include "game_fixture.h"

namespace game {
namespace {

struct SkillCase {
    const char* name;
    SkillLevel skill;
};

// The order matters: the cases below pick their skill level by its index.
const std::vector<SkillCase> skills = {
    {"Beginning", SkillLevel::beginning},
    {"Intermediate", SkillLevel::intermediate},
    {"Advanced", SkillLevel::advanced},
};

class LevelFlowTest : public GameTest {
  protected:
    void set_skill(const SkillCase& skill) { state.skill_level = skill.skill; }
};

TEST_F(LevelFlowTest, SkillLevelDecidesWhereALevelStartsAndTheWordsBegin) {
    struct Case {
        SkillCase skill;
        GameScreen start;
        GameScreen after_finger_guide;
        GameScreen after_letters;
    };
    // Advanced typists start at the letter introduction and later go straight to the word
    // introduction. Their finger guide column is still checked, because the test runs that page
    // directly, although their level does not start there.
    const std::vector<Case> cases = {
        {skills[0], GameScreen::finger_guide_page, GameScreen::exercise_1,
         GameScreen::word_practice_page},
        {skills[1], GameScreen::finger_guide_page, GameScreen::exercise_1,
         GameScreen::word_practice_page},
        {skills[2], GameScreen::letter_introduction, GameScreen::letter_introduction,
         GameScreen::word_introduction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill.name);
        set_skill(c.skill);
        EXPECT_EQ(run_one(GameScreen::level_entry), c.start);
        // level_start() and the level entry screen must name the same page, since either may be
        // asked where a level begins.
        EXPECT_EQ(level_start(state), c.start);
        EXPECT_EQ(run_one(GameScreen::finger_guide_page), c.after_finger_guide);
        EXPECT_EQ(run_one(GameScreen::after_letter_branch), c.after_letters);
    }
}

TEST_F(LevelFlowTest, FingerGuidePageShowsTheHeadingPlacementAndGuideLines) {
    struct Case {
        int level;
        std::string heading;
    };
    // The levels cover headings with one and two digits. The heading starts in column 24 for both,
    // as it is not centred by its length.
    const std::vector<Case> cases = {{1, "LEVEL 1   LETTERS"},
                                     {11, "LEVEL 11   LETTERS"},
                                     {12, "LEVEL 12   LETTERS"},
                                     {16, "LEVEL 16   LETTERS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        state.level = c.level;
        // Text from an earlier screen; row 20 being empty afterwards shows that the page clears
        // the whole screen and not just the rows it writes.
        terminal.console.write_at(20, 1, "left over");
        run_one(GameScreen::finger_guide_page);
        EXPECT_EQ(row(1), "");
        EXPECT_EQ(row(2), std::string(23, ' ') + c.heading);
        EXPECT_EQ(row(3), "");
        EXPECT_EQ(row(4), "  Place the fingers of your left hand on the letters");
        EXPECT_EQ(row(5), "`asdf'  and the fingers of your right hand on the letters `jkl;'.");
        const FingerGuide guide = finger_guide(c.level);
        // A guide without a first line leaves row 7 empty, without even the indent of two blanks.
        // The second line stays on row 8 and is not moved up.
        EXPECT_EQ(row(7), guide.first.empty() ? "" : "  " + std::string(guide.first));
        EXPECT_EQ(row(8), std::string(guide.second));
        EXPECT_EQ(row(20), "");
        EXPECT_FALSE(terminal.console.screen().cursor().visible);
    }
}

TEST_F(LevelFlowTest, FingerGuideLinesOfLevelElevenStandOnRowsSevenAndEight) {
    state.level = 11;
    run_one(GameScreen::finger_guide_page);
    // The test above takes its expected lines from the same table as the page. Here they are
    // spelled out, so a wrong table entry is noticed too.
    EXPECT_EQ(row(7), "  Always type x with your s-finger, . with your l-finger, z with");
    EXPECT_EQ(row(8), "your a-finger and / with your ;-finger.");
}

class CongratulationsTest : public LevelFlowTest {
  protected:
    // The results page leaves the cursor at the start of row 5.
    void SetUp() override {
        // Stands in for the results page, which this page adds to instead of clearing. The line
        // end moves the print position from row 4 to row 5.
        terminal.console.write_at(4, 1, "  Your score was 40");
        terminal.console.line_end();
        state.player_name = "Ann";
    }
};

TEST_F(CongratulationsTest, IsDrawnBelowTheResultsWithoutClearing) {
    // With no key queued the run stops while the page waits, and false says that the program did
    // not end. The screen is then checked as the typist would see it.
    EXPECT_FALSE(run_from(GameScreen::congratulations_page));
    EXPECT_EQ(row(4), "  Your score was 40");
    EXPECT_EQ(row(6), "  Congratulations, you made no errors, Ann.");
    EXPECT_EQ(row(7), "");
    EXPECT_EQ(row(8), "  Press the enter key to proceed.");
    EXPECT_EQ(row(25), "F1 to next, F2 to last, ESC to Menu.");
    EXPECT_FALSE(terminal.console.screen().cursor().visible);
}

TEST_F(CongratulationsTest, PageKeysLeadOnByTheSectionThatWasFinished) {
    struct Case {
        const char* name;
        FinishedSection section;
        console::Key key;
        GameScreen next;
        float score;
    };
    // Only F2 after words changes the score: the word race starts again from the carried 24
    // instead of the 60 reached. Every other way out keeps the 60.
    const std::vector<Case> cases = {
        {"ESC after letters", FinishedSection::letters, escape_key, GameScreen::main_menu, 60},
        {"ESC after words", FinishedSection::words, escape_key, GameScreen::main_menu, 60},
        {"F2 after letters", FinishedSection::letters, f2_key, GameScreen::letter_race, 60},
        {"F2 after words", FinishedSection::words, f2_key, GameScreen::word_race, 24},
        {"F1 after letters", FinishedSection::letters, f1_key, GameScreen::after_letter_branch, 60},
        {"Enter after letters", FinishedSection::letters, enter_key,
         GameScreen::after_letter_branch, 60},
        {"F1 after words", FinishedSection::words, f1_key, GameScreen::replay_question, 60},
        {"Enter after words", FinishedSection::words, enter_key, GameScreen::replay_question, 60},
    };
    // Keys the page does not know come first and are dropped silently.
    const Keys unknown = {'f'_key, ' '_key, f3_key, console::keys::function_key(5)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.finished_section = c.section;
        // All cases share one game state, so both scores are set anew each time; the F2 case after
        // words leaves 24 behind.
        state.score = 60;
        state.carried_score = 24;
        for (const console::Key key : unknown) {
            press(key);
        }
        press(c.key);
        EXPECT_EQ(run_one(GameScreen::congratulations_page), c.next);
        EXPECT_EQ(state.score, c.score);
        // An empty queue shows that the four unknown keys were read and dropped, and that the page
        // ended on the case's own key.
        EXPECT_EQ(terminal.backend.keys_left(), 0u);
    }
    // Checked once after all cases: neither the unknown keys nor the page keys made a sound in any
    // of them.
    EXPECT_TRUE(terminal.backend.played().empty());
}

}  // namespace
}  // namespace game
