// The title sequence and the start prompt.
#include "game/start_up.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/speaker.h"
#include "game/page_keys.h"
#include "game_fixture.h"

namespace game {
namespace {

using std::chrono::milliseconds;

// Checks the title drawing, its tunes and timing, and the start prompt that follows. Some tests
// call draw_title alone to look at the finished 40-column picture; others run the whole title
// sequence, which ends on a cleared 80-column screen. The test backend records tones and elapsed
// time, and a backend derived from it also notes what had happened by the first frame and the
// first file access.
constexpr std::uint8_t erase_code = 255;

class StartUpTest : public GameTest {
  protected:
    const console::Screen& screen() const { return terminal.console.screen(); }
};

TEST_F(StartUpTest, TitleDropLeavesTheNameOnRowTwelveAndErasedCellsAbove) {
    draw_title(terminal.console);
    ASSERT_EQ(screen().width(), 40);
    for (int row = 1; row <= 11; ++row) {
        for (int column = 1; column <= 40; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            // The ten letters rest in columns 15 to 24 and the trailing blank in 25, so these
            // eleven columns were passed through on the rows above and keep the erase code. The
            // other columns hold plain blanks.
            const bool fallen_through = column >= 15 && column <= 25;
            EXPECT_EQ(terminal.cell(row, column).character, fallen_through ? erase_code : ' ');
        }
    }
    // The leading blank never falls; the trailing blank does, into column 25.
    EXPECT_EQ(row(12), "              QUILLDRIFT");
    // The row text compared above leaves out blanks at its end, so column 25 needs a check of its
    // own cell.
    EXPECT_EQ(terminal.cell(12, 25).character, ' ');
    EXPECT_FALSE(screen().cursor().visible);
}

TEST_F(StartUpTest, SubtitleEndsInColumnsEightToThirtyOfRowFifteen) {
    draw_title(terminal.console);
    // The 23 characters include a leading blank in column 8, so the first visible letter stands in
    // column 9 and the last in 8 + 23 - 1 = 30.
    EXPECT_EQ(terminal.text_at(15, 8, 23), " The Nimble Finger Test");
    EXPECT_EQ(row(15), "        The Nimble Finger Test");
}

TEST_F(StartUpTest, CreditLineIsOneRowWithinFortyColumnsNamingTheGame) {
    draw_title(terminal.console);
    const std::string credit = row(23);
    EXPECT_NE(credit.find("QUILLDRIFT"), std::string::npos);
    EXPECT_LT(credit.size(), 40u);
    // Rows 12, 15 and 23 carry text and rows 1 to 11 hold erase codes, so they are left out here.
    // A credit line that wrapped would show up on row 24.
    for (const int other : {13, 14, 16, 17, 18, 19, 20, 21, 22, 24, 25}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(row(other), "");
    }
}

TEST_F(StartUpTest, TunesAreQueuedInTheBackgroundAsTheTitleDraws) {
    run_one(GameScreen::title_sequence);
    console::TuneSettings settings;
    std::vector<console::Tone> expected =
        console::parse_note_string("MB ABC BCA FGE GFE ABC", settings);
    // Taken before the subtitle's tones are appended, this count is also the index of the first
    // subtitle tone in the played list.
    const std::size_t title_notes = expected.size();
    const auto subtitle = console::parse_note_string("MB FGGF", settings);
    expected.insert(expected.end(), subtitle.begin(), subtitle.end());

    const auto& played = terminal.backend.played();
    // Stops the test on a mismatch, since the loop and the title_notes index below rely on equal
    // lengths.
    ASSERT_EQ(played.size(), expected.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(played[i].tone.frequency, expected[i].frequency);
    }
    // The title tune starts with the drop, the subtitle tune after it.
    EXPECT_EQ(played.front().queued_at, console::SteadyTime{});
    EXPECT_GT(played[title_notes].queued_at, played.front().queued_at);
}

// The screens a back end was given, and what had happened by the first.
class FirstFrameBackend : public console::TestBackend {
  public:
    void present(const console::Screen& screen) override {
        if (!first_frame) {
            // Keeps a copy, because the console goes on changing its screen after this call.
            first_frame = screen;
            tones_before_first_frame = played().size();
        }
        TestBackend::present(screen);
    }
    void wait_for_file(const std::shared_ptr<console::FileWork>& work) override {
        // Only the first file access counts; later ones leave the number alone.
        if (!frames_before_first_file) {
            frames_before_first_file = presents();
        }
        // This override does not call the base class, so it has to run the work itself.
        work->run();
    }

    std::optional<console::Screen> first_frame;
    std::size_t tones_before_first_frame = 0;
    // Empty means no file was accessed at all, which differs from 0, a file accessed before any
    // frame.
    std::optional<std::size_t> frames_before_first_file;
};

// Regression: the title tune started on the cleared 80-column screen, and
// its start showed that blank screen, which the title cleared again at
// once; the top-ten table was looked for before anything was shown, so
// its file operations held the first frame back.
TEST(TitleStart, FirstFrameIsTheTitlesOwnBeforeTheTuneAndTheTable) {
    // The special backend has to be in place before the console is built on it, so this test sets
    // up its own console and state instead of using the fixture.
    FirstFrameBackend backend;
    console::Console console(backend);
    progress::MemoryProgressLog log;
    GameState state = recording_state(log);
    EXPECT_EQ(title_sequence(console, state), GameScreen::start_prompt);
    ASSERT_TRUE(backend.first_frame);
    EXPECT_EQ(backend.first_frame->width(), 40);
    // In the first frame the Q has already fallen one row: it stands on row 2 and has left the
    // erase code on row 1.
    EXPECT_EQ(backend.first_frame->cell(2, 15).character, 'Q');
    EXPECT_EQ(backend.first_frame->cell(1, 15).character, erase_code);
    EXPECT_FALSE(backend.first_frame->cursor().visible);
    EXPECT_EQ(backend.tones_before_first_frame, 0u);
    ASSERT_TRUE(backend.frames_before_first_file);
    EXPECT_GE(*backend.frames_before_first_file, 1u);
    EXPECT_TRUE(state.top_ten_file) << "the table is chosen during the title";
}

// Both limits count as a pass, so the pacing may change as long as the whole title stays within 3
// to 5 seconds.
TEST_F(StartUpTest, TitleCanBeWatchedForAFewSeconds) {
    run_one(GameScreen::title_sequence);
    const auto elapsed = terminal.backend.elapsed();
    EXPECT_GE(elapsed, std::chrono::seconds(3));
    EXPECT_LE(elapsed, std::chrono::seconds(5));
}

TEST_F(StartUpTest, EndsOnAClearEightyColumnScreenWithThePageKeyCodes) {
    EXPECT_EQ(run_one(GameScreen::title_sequence), GameScreen::start_prompt);
    EXPECT_EQ(screen().width(), 80);
    for (int r = 1; r <= 25; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(row(r), "");
    }
    const Keys codes = {f1_key, f2_key, f3_key};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        press(console::keys::function_key(n));
        // Each key is polled before the next is pressed, so a swapped code shows under its own
        // number; F1 is at index 0.
        EXPECT_EQ(terminal.console.key_poll(), codes[n - 1]);
    }
}

TEST_F(StartUpTest, KeysTypedDuringTheTitleAreDiscarded) {
    // Had either letter survived the title, the start prompt would take it as a request for the
    // instructions.
    type("iI");
    press(console::keys::function_key(1));
    // Ten seconds is well past the title's limit of five, so this key reaches the prompt instead
    // of being discarded.
    terminal.backend.press(' '_key, milliseconds(10'000));
    EXPECT_FALSE(run_from(GameScreen::title_sequence));
    // The space bar came after the title: the menu is shown, not the
    // instructions.
    EXPECT_EQ(row(1), "                         QUILLDRIFT");
}

TEST_F(StartUpTest, StartPromptWaitsForTheSpaceBarOrI) {
    struct Case {
        console::Key key;
        GameScreen next;
    };
    const std::vector<Case> cases = {
        {' '_key, GameScreen::main_menu},
        {'i'_key, GameScreen::instructions_page_1},
        {'I'_key, GameScreen::instructions_page_1},
    };
    const Keys ignored = {
        'x'_key, enter_key, escape_key, f1_key, f2_key, f3_key, console::keys::function_key(4)};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.key));
        for (const console::Key key : ignored) {
            press(key);
        }
        press(c.key);
        EXPECT_EQ(run_one(GameScreen::start_prompt), c.next);
        // An empty queue shows that one run of the prompt took the seven ignored keys as well as
        // the one that ended it.
        EXPECT_EQ(terminal.backend.keys_left(), 0u);
    }
    EXPECT_EQ(row(24), "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS");
    // Ignored keys make no sound, checked over all three cases at once.
    EXPECT_TRUE(terminal.backend.played().empty());
}

}  // namespace
}  // namespace game
