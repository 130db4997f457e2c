// The replay question and the advance offer at the end of a level.
#include <optional>
#include <string>
#include <vector>

#include "game/page_keys.h"
#include "game/replay.h"
#include "game/tables.h"
#include "game_fixture.h"

namespace game {
namespace {

// Drives the replay question and the advance offer with queued keys, then checks the next screen,
// the game state and the rows on the terminal. Tests with a y answer run the question first and
// the offer second, and keys the question does not take stay queued for the offer. The count of
// beeps tells a refused key from an accepted one.
constexpr const char* question = "Would you like to play again (Y/N)?";

class ReplayTest : public GameTest {
  protected:
    std::size_t beeps() const {
        std::size_t count = 0;
        for (const auto& played : terminal.backend.played()) {
            count += played.tone.kind == console::ToneKind::beep ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ReplayTest, AnswersLeadOnByScoreAndLevel) {
    struct Case {
        const char* label;
        int level;
        float score;
        std::string replay_key;
        GameScreen after_replay;
        std::string offer_key;  // empty when no offer is made
        int level_after;
        float best_after;
    };
    // A score of 200 is the lowest that brings the offer, and level 16 has no next level to offer:
    // 199 on level 7 repeats, 200 on level 15 leads to 16. Taking the offer sets the best score to
    // 0, while refusing it keeps 300.
    const std::vector<Case> cases = {
        {"no", 4, 250, "N", GameScreen::top_ten_table, "", 4, 300},
        {"small no", 4, 250, "n", GameScreen::top_ten_table, "", 4, 300},
        {"199 repeats", 7, 199, "y", GameScreen::level_entry, "", 7, 300},
        {"200 on level 16 repeats", 16, 200, "Y", GameScreen::level_entry, "", 16, 300},
        {"200 on level 15 offers 16", 15, 200, "Y", GameScreen::advance_offer, "Y", 16, 0},
        {"offer taken, small y", 2, 250, "y", GameScreen::advance_offer, "y", 3, 0},
        {"offer refused", 2, 250, "y", GameScreen::advance_offer, "N", 2, 300},
        {"offer refused, small n", 2, 250, "y", GameScreen::advance_offer, "n", 2, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The state lives on from case to case, so level, pool size and both scores are set afresh
        // each time, the pool size in step with the level.
        state.level = c.level;
        state.pool_size = pool_size_for(c.level);
        state.score = c.score;
        // 300 lies above every score in the cases, so a best score of 0 can only come from taking
        // the offer.
        state.best_score = 300;
        type(c.replay_key);
        EXPECT_EQ(run_one(GameScreen::replay_question), c.after_replay);
        if (!c.offer_key.empty()) {
            type(c.offer_key);
            // Both answers to the offer lead to level entry; only the level and the best score
            // below tell them apart.
            EXPECT_EQ(run_one(GameScreen::advance_offer), GameScreen::level_entry);
        }
        EXPECT_EQ(state.level, c.level_after);
        EXPECT_EQ(state.pool_size, pool_size_for(c.level_after));
        EXPECT_EQ(state.best_score, c.best_after);
        EXPECT_EQ(state.score, c.score);
    }
    EXPECT_EQ(beeps(), 0u);
}

TEST_F(ReplayTest, OfferStandsBelowTheQuestion) {
    state.level = 2;
    state.score = 250;
    type("y");
    ASSERT_EQ(run_one(GameScreen::replay_question), GameScreen::advance_offer);
    type("y");
    run_one(GameScreen::advance_offer);
    EXPECT_EQ(row(3), question);
    EXPECT_EQ(row(4), "");
    EXPECT_EQ(row(5), "  Since your score was 250 I think you can successfully");
    EXPECT_EQ(row(6), "go on to level 3 .  Would you like to go on to level 3");
    EXPECT_EQ(row(7), "(Y/N)?");
}

TEST_F(ReplayTest, WaitingEnterIsAWrongAnswer) {
    press(enter_key);
    type("n");
    EXPECT_EQ(run_one(GameScreen::replay_question), GameScreen::top_ten_table);
    EXPECT_EQ(beeps(), 1u);
    EXPECT_EQ(row(3), question);
    EXPECT_EQ(row(4), "Please answer y or n.");
    EXPECT_EQ(row(5), "");
    EXPECT_EQ(row(6), "");
    EXPECT_EQ(row(7), question);
}

TEST_F(ReplayTest, WrongKeyAtTheOfferShowsItAgain) {
    state.level = 9;
    state.score = 212;
    type("yxn");
    // The question takes just the y; x and n wait for the offer, where x costs one beep and n
    // keeps level 9.
    run_one(GameScreen::replay_question);
    EXPECT_EQ(run_one(GameScreen::advance_offer), GameScreen::level_entry);
    EXPECT_EQ(state.level, 9);
    EXPECT_EQ(beeps(), 1u);
    EXPECT_EQ(row(8), "");
    EXPECT_EQ(row(9), "  Please enter Y or N.");
    EXPECT_EQ(row(10), "  ********************");
    EXPECT_EQ(row(11), "");
    // The first offer began on row 5, so one wrong key moves the next one seven rows down, to row
    // 12.
    EXPECT_EQ(row(12), "  Since your score was 212 I think you can successfully");
    EXPECT_EQ(row(13), "go on to level 10 .  Would you like to go on to level 10");
    EXPECT_EQ(row(14), "(Y/N)?");
}

// Each wrong key adds four rows; at the foot rows 1 to 24 scroll up.
TEST_F(ReplayTest, RepeatedQuestionScrollsAtTheFoot) {
    // The question starts on row 3, so five wrong keys bring it to row 3 + 5 * 4 = 23. The last
    // three scroll the screen instead, and it stays on row 23.
    type("xxxxxxxxn");
    EXPECT_EQ(run_one(GameScreen::replay_question), GameScreen::top_ten_table);
    EXPECT_EQ(beeps(), 8u);
    EXPECT_EQ(row(20), "Please answer y or n.");
    EXPECT_EQ(row(21), "");
    EXPECT_EQ(row(22), "");
    EXPECT_EQ(row(23), question);
    EXPECT_EQ(row(24), "");
}

}  // namespace
}  // namespace game
