// The falling-race mechanics, played through the letter race and the word
// race on the virtual clock: race clock, pace of the fall, warm-up, hit
// arrow, the fall that runs out, status line and practice pause.
#include "game/falling_race.h"

#include <algorithm>

#include "console/keys.h"
#include "race_backend.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using std::chrono::duration_cast;

// --- Race clock -----------------------------------------------------------

TEST(RaceClock, EndsAtTheFirstFallStepThirtySecondsOn) {
    struct Case {
        int start_second;
        const char* end_reading;
    };
    // 45 + 30 = 75, read as 15 after the turn of the minute.
    for (const Case& c : {Case{45, "15"}, Case{0, "30"}, Case{59, "29"}, Case{30, "00"}}) {
        SCOPED_TRACE(c.start_second);
        RaceRig rig;
        rig.backend.record_frames();
        rig.set_clock(10, 20, c.start_second);
        EXPECT_EQ(rig.run_one(GameScreen::letter_race), GameScreen::letter_results);
        EXPECT_EQ(rig.console.clock_text().substr(6), c.end_reading);
        EXPECT_EQ(rig.text_at(5, 60, 20), " 0 seconds remain.  ");
        const auto& first = rig.backend.frames().front().screen;
        EXPECT_EQ(first.row_text(5).substr(59, 20), " 30 seconds remain. ");
    }
}

// --- Pace of the fall -----------------------------------------------------

TEST(FallPace, EveryStepLastsItsWindowOfKeyPolls) {
    struct Case {
        const char* name;
        GameScreen race;
        SkillLevel skill;
        int column;
        std::vector<int> windows;  // polls of the first fall steps of the race
    };
    const Case cases[] = {
        // Warm-up factors 3, 2, 1, then 1: 100 x 3 x 0.8 = 240 polls.
        {"Beginning letters",
         GameScreen::letter_race,
         SkillLevel::beginning,
         letter_column,
         {240, 160, 80, 80, 80}},
        {"Intermediate letters",
         GameScreen::letter_race,
         SkillLevel::intermediate,
         letter_column,
         {120, 80, 40, 40}},
        {"Advanced letters",
         GameScreen::letter_race,
         SkillLevel::advanced,
         letter_column,
         {24, 16, 8, 8}},
        {"Beginning words",
         GameScreen::word_race,
         SkillLevel::beginning,
         word_column,
         {400, 400, 400}},
        {"Intermediate words",
         GameScreen::word_race,
         SkillLevel::intermediate,
         word_column,
         {200, 200}},
        {"Advanced words", GameScreen::word_race, SkillLevel::advanced, word_column, {64, 64, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.backend.record_frames();
        rig.set_skill(c.skill);
        rig.run_one(c.race);
        const auto moves = fall_moves(rig.backend.frames(), c.column);
        ASSERT_GT(moves.size(), c.windows.size());
        for (std::size_t step = 0; step < c.windows.size(); ++step) {
            SCOPED_TRACE(step);
            EXPECT_EQ(moves[step].row, static_cast<int>(step) + 2);
            EXPECT_EQ(moves[step + 1].at - moves[step].at, key_poll_time * c.windows[step]);
        }
    }
}

TEST_F(RaceTest, WarmUpBelongsToTheRaceNotToTheLetter) {
    backend.record_frames();
    backend.set_typist(for_items(letter_typist(2), 1));
    run_one(GameScreen::letter_race);
    const auto moves = fall_moves(backend.frames(), letter_column);
    ASSERT_GE(moves.size(), 5u);
    ASSERT_EQ(moves[1].row, 2);  // the second letter, after the hit in the first step
    EXPECT_NE(moves[1].item, moves[0].item);
    EXPECT_EQ(moves[2].at - moves[1].at, key_poll_time * 160);
    EXPECT_EQ(moves[3].at - moves[2].at, key_poll_time * 80);
    EXPECT_EQ(moves[4].at - moves[3].at, key_poll_time * 80);
}

// Keys in the middle of a window, their echo and beep, and a screen that
// takes 7 ms for every present do not move the ends of the fall steps.
TEST_F(RaceTest, FallStepsEndOnScheduleWhateverHappensInThem) {
    backend.record_frames();
    backend.set_drawing_time(7ms);
    press('#'_key, 250ms);
    press('#'_key, 400ms);
    press('#'_key, 900ms);
    press('%'_key, 2300ms);  // at 3.85 s: its beep runs past the end of the step
    run_one(GameScreen::word_race);
    EXPECT_EQ(state.error_count, 4);
    EXPECT_EQ(backend.played().size(), 4u + 1u);  // four beeps, then the note of the lost word
    const auto moves = fall_moves(backend.frames(), word_column);
    ASSERT_GE(moves.size(), 21u);
    const nanoseconds start = moves[0].at;
    for (int row = 2; row <= 20; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(moves[row - 2].row, row);
        const nanoseconds late = moves[row - 2].at - start - (row - 2) * 1s;
        if (row == 6) {
            // The step after the long beep starts when the beep is over
            // and still ends on time.
            EXPECT_GT(late, 0ms);
            EXPECT_LT(late, console::beep_length);
        } else {
            EXPECT_EQ(late, 0ms);
        }
    }
    // The next word keeps to the schedule: its first step began late, after
    // the note of the lost word, but ended on time.
    EXPECT_EQ(moves[20].row, 3);
    EXPECT_EQ(moves[20].at - start, 20s);
}

// A wrong key's beep played in the foreground (0.22 s) stalls an Advanced
// letter race for eleven of its 20 ms steps. The copy then goes on from the
// next row with whole steps: it neither jumps over the rows it missed nor
// runs steps that leave no time to type.
TEST_F(RaceTest, StalledRaceGoesOnRowByRowWithWholeSteps) {
    set_skill(SkillLevel::advanced);
    backend.record_frames();
    press('9'_key, 110ms);  // no letter of level 1; in the step of row 4
    run_one(GameScreen::letter_race);
    ASSERT_FALSE(backend.played().empty());
    EXPECT_EQ(backend.played().front().tone.kind, console::ToneKind::beep);
    const auto moves = fall_moves(backend.frames(), letter_column);
    ASSERT_GE(moves.size(), 19u);
    const auto window = key_poll_time * 8;
    bool stalled = false;
    for (std::size_t step = 0; step + 1 < 19; ++step) {
        SCOPED_TRACE(moves[step].row);
        EXPECT_EQ(moves[step + 1].row, moves[step].row + 1);
        EXPECT_EQ(moves[step + 1].item, moves[0].item);
        const auto length = moves[step + 1].at - moves[step].at;
        if (length >= console::beep_length) {
            stalled = true;
        } else if (stalled) {
            EXPECT_EQ(length, window);
        }
    }
    EXPECT_TRUE(stalled);
}

// --- Hit arrow and the fall that runs out -----------------------------------

TEST(HitArrow, ShootsFromRow19UpToTheCaughtCopy) {
    struct Case {
        const char* name;
        GameScreen race;
        int hit_row;
        int arrow_column;
        int arrows;
        float points;
    };
    const Case cases[] = {
        {"letter at row 2", GameScreen::letter_race, 2, 36, 18, 2},
        {"letter at row 11", GameScreen::letter_race, 11, 36, 9, 2},
        {"letter in the target slot", GameScreen::letter_race, 20, 36, 0, 2},
        {"word at row 2", GameScreen::word_race, 2, 41, 18, 10},
        {"word in the target slot", GameScreen::word_race, 20, 41, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.backend.record_frames();
        const auto typist =
            c.race == GameScreen::letter_race ? letter_typist(c.hit_row) : word_typist(c.hit_row);
        rig.backend.set_typist(for_items(typist, 1));
        rig.run_one(c.race);
        EXPECT_EQ(rig.state.score, c.points);
        int most = 0;
        for (const auto& frame : rig.backend.frames()) {
            int arrows = 0;
            for (int row = 1; row <= 25; ++row) {
                arrows += frame.screen.cell(row, c.arrow_column).character == 24 ? 1 : 0;
            }
            if (arrows > most) {
                most = arrows;
                // The arrow grows from row 19 upwards.
                EXPECT_EQ(frame.screen.cell(20 - arrows, c.arrow_column).character, 24);
            }
        }
        EXPECT_EQ(most, c.arrows);
        EXPECT_FALSE(shows_hit_arrow(rig.console.screen(), c.arrow_column));
    }
}

// Regression: the arrow was drawn and erased a row at a time, 3 ms a row,
// and the race stood still meanwhile (0.11 s a hit at row 2). The next item
// now starts at the hit, and the arrow goes 0.1 s later during its fall.
TEST(HitArrow, NextItemStartsAtOnceAndTheArrowGoesDuringItsFall) {
    const struct {
        const char* name;
        GameScreen race;
        RaceBackend::Typist typist;
        int column;
        int arrow_column;
    } cases[] = {
        {"letter at row 2", GameScreen::letter_race, letter_typist(2), letter_column, 36},
        {"letter at row 11", GameScreen::letter_race, letter_typist(11), letter_column, 36},
        {"word at row 5", GameScreen::word_race, word_typist(5), word_column, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.backend.record_frames();
        rig.backend.set_typist(for_items(c.typist, 1));
        rig.run_one(c.race);
        const auto& frames = rig.backend.frames();
        const auto hit = std::find_if(frames.begin(), frames.end(), [&](const auto& frame) {
            return shows_hit_arrow(frame.screen, c.arrow_column);
        });
        ASSERT_NE(hit, frames.end());
        const std::string caught = word_at(hit->screen, 20, c.column);
        const auto next = std::find_if(hit, frames.end(), [&](const auto& frame) {
            return fall_row_on(frame.screen, c.column) == 2 &&
                   word_at(frame.screen, 20, c.column) != caught;
        });
        ASSERT_NE(next, frames.end());
        EXPECT_EQ(next->at, hit->at);
        EXPECT_TRUE(shows_hit_arrow(next->screen, c.arrow_column));
        const auto gone = std::find_if(next, frames.end(), [&](const auto& frame) {
            return !shows_hit_arrow(frame.screen, c.arrow_column);
        });
        ASSERT_NE(gone, frames.end());
        EXPECT_EQ(gone->at - hit->at, 100ms);
        EXPECT_NE(fall_row_on(gone->screen, c.column), 0) << "the erase took the next copy";
    }
}

TEST_F(RaceTest, LetterThatLandsIsWipedWithANoteAndNoPoints) {
    backend.record_frames();
    run_one(GameScreen::letter_race);
    ASSERT_FALSE(backend.played().empty());
    const auto& note = backend.played().front();
    EXPECT_EQ(note.tone.kind, console::ToneKind::note);
    EXPECT_EQ(note.tone.frequency, 1760.0f);
    // 19 fall steps: 240 + 160 + 17 x 80 polls.
    EXPECT_EQ(note.queued_at - console::SteadyTime{}, key_poll_time * (240 + 160 + 17 * 80));
    const auto landed = std::find_if(backend.frames().begin(), backend.frames().end(),
                                     [](const auto& frame) { return frame.at >= 4400ms; });
    ASSERT_NE(landed, backend.frames().end());
    EXPECT_EQ(landed->screen.cell(20, letter_column).character, ' ');
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.error_count, 0);
}

// When the sounds queued so far will have played out, each tone after the
// one before it or from when it was queued.
nanoseconds sound_end(const std::vector<console::PlayedTone>& played) {
    console::SteadyTime end{};
    for (const auto& sound : played) {
        end = std::max(end, sound.queued_at) + duration_cast<nanoseconds>(sound.tone.length());
    }
    return end - console::SteadyTime{};
}

// An Advanced letter lands every 0.44 s and its note lasts 0.5 s; a queue
// that took every note would still be playing them long after the race.
TEST(FallEndNote, SoundEndsSoonAfterAnAdvancedLetterRace) {
    struct Case {
        const char* name;
        RaceBackend::Typist typist;
        nanoseconds most_after_race;
    };
    const Case cases[] = {
        // One note sounding and one waiting.
        {"untouched", nullptr, 1s},
        // A wrong key at every poll: a note sounding, a beep and a note waiting.
        {"wrong keys all along",
         [](const console::Screen&) { return std::optional{console::keys::character('~')}; },
         1220ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceRig rig;
        rig.console.play("MB");  // background play, as the title tune leaves it
        rig.set_skill(SkillLevel::advanced);
        rig.backend.set_typist(c.typist);
        EXPECT_EQ(rig.run_one(GameScreen::letter_race), GameScreen::letter_results);
        EXPECT_LE(sound_end(rig.backend.played()) - rig.backend.elapsed(), c.most_after_race);
        EXPECT_GT(rig.backend.played().size(), 30u);
    }
}

// --- Status line --------------------------------------------------------------

TEST(StatusLine, RaisesTheBestScoreAtTheStartOfEveryItem) {
    struct Case {
        float best_before;
        const char* line;
    };
    for (const Case& c : {Case{0, "    Your score is 6 Ann and your maximimum is 6"},
                          Case{40, "    Your score is 6 Ann and your maximimum is 40"}}) {
        SCOPED_TRACE(c.best_before);
        RaceRig rig;
        rig.state.player_name = "Ann";
        rig.state.best_score = c.best_before;
        rig.backend.set_typist(for_items(letter_typist(), 3, f1_key));
        EXPECT_EQ(rig.run_one(GameScreen::letter_race), GameScreen::letter_results);
        EXPECT_EQ(rig.row(23), c.line);
        EXPECT_EQ(rig.state.best_score, std::max(6.0f, c.best_before));
    }
}

// The points of a hit show with the next item.
TEST_F(RaceTest, StatusLineIsNotRewrittenDuringTheItem) {
    backend.record_frames();
    backend.set_typist(for_items(letter_typist(), 1, f1_key));
    run_one(GameScreen::letter_race);
    const auto& first = backend.frames().front().screen;
    EXPECT_EQ(first.row_text(23).substr(4, 41), "Your score is 0   and your maximimum is 0");
    EXPECT_EQ(row(23), "    Your score is 2   and your maximimum is 2");
}

// --- Practice pause -------------------------------------------------------------

class PracticePause : public RaceTest {
  protected:
    PracticePause() {
        state.error_count = 1;
        state.error_list[1] = 'f';
    }
};

TEST_F(PracticePause, ShowsItsPromptsAndEchoesOnlyPrintableKeys) {
    press('x'_key);  // typed ahead: dropped when the pause begins
    press('a'_key, 10ms);
    press(console::keys::up, 10ms);
    press(console::keys::backspace, 10ms);
    press(f3_key, 10ms);
    press('b'_key, 10ms);
    press(escape_key, 10ms);
    EXPECT_EQ(run_one(GameScreen::letter_results), GameScreen::main_menu);
    EXPECT_EQ(row(11), "If you would like to practice these letters, do so now.");
    EXPECT_EQ(row(18), "When you are done, simply press the enter key");
    EXPECT_EQ(row(25), "F1 for next page, F2 for last page, ESC for Menu.");
    EXPECT_EQ(row(12), "ab");
    EXPECT_TRUE(cursor().visible);
    EXPECT_EQ(cursor().row, 12);
    EXPECT_EQ(cursor().column, 3);
}

TEST_F(PracticePause, TypingStopsAtTheEndOfRow24SoNothingScrolls) {
    const std::string score_line =
        "You scored 0 and the maximum you have obtained on this level is 0 .";
    type(std::string(13 * 80 + 10, 'k'), 1ms);
    press(enter_key);
    EXPECT_EQ(run_one(GameScreen::letter_results), GameScreen::after_letter_branch);
    EXPECT_EQ(row(4), score_line);
    EXPECT_EQ(row(24), std::string(79, 'k'));
    EXPECT_EQ(row(25), "F1 for next page, F2 for last page, ESC for Menu.");
}

}  // namespace
}  // namespace game
