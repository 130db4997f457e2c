// The top-ten table: placing a result, the screen, and the file SCORE.DTA.
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "console/error_stop.h"
#include "console/files/file_lock.h"
#include "game/score_file.h"
#include "game/top_ten.h"
#include "game_fixture.h"
#include "score_records.h"

namespace game {
namespace {

// Ranks 1 to 10, by level first and score second.
TopTen sample_table() {
    // Level outweighs score: R6 has 900 points at level 4 and still stands below R5 with 240 at
    // level 5. The entries that share a level (R1 and R2, R3 to R5, R8 and R9) leave room for ties
    // and for results that fall between two scores.
    return {{{"R1", 6, 300, 30},
             {"R2", 6, 200, 29},
             {"R3", 5, 500, 28},
             {"R4", 5, 250, 27},
             {"R5", 5, 240, 26},
             {"R6", 4, 900, 25},
             {"R7", 3, 100, 24},
             {"R8", 2, 100, 23},
             {"R9", 2, 50, 22},
             {"R10", 1, 10, 21}}};
}

// Names in rank order, so one comparison of two lists shows where a result went in and who dropped
// out.
std::vector<std::string> names(const TopTen& table) {
    std::vector<std::string> result;
    for (const ScoreEntry& entry : table) {
        result.push_back(entry.name);
    }
    return result;
}

class TopTenTest : public GameTest {
  protected:
    // A test that puts a table here plays with the folder's table; a test that puts none makes the
    // game turn to the one at own_score_path().
    std::filesystem::path score_path() const { return terminal.backend.root() / "SCORE.DTA"; }
    std::filesystem::path own_score_path() const {
        return terminal.backend.own_folder() / "SCORE.DTA";
    }

    // The player finishes: the table screen runs until the space bar.
    void finish(std::string name, int level, float score, float words_per_minute) {
        // The state is not reset, so a second call goes on with the marked_rank the first one
        // left. A best_score set before the call counts too.
        state.player_name = std::move(name);
        state.level = level;
        state.score = score;
        // The tests expect this count back as the words per minute: 23 set here is 23 in the
        // table.
        state.typed_count = words_per_minute;
        // The key comes a second later because keys already waiting when the table appears are
        // dropped; a space bar pressed at once would be lost and the prompt would get no answer.
        terminal.backend.press(' '_key, std::chrono::milliseconds(1000));
        EXPECT_EQ(run_one(GameScreen::top_ten_table), GameScreen::main_menu);
    }

    std::vector<std::string> shown_names() const {
        std::vector<std::string> result;
        // Holds while the ten entries stand on rows 11 to 20. A marked name of 16 characters
        // pushes the later ones down a row, and this list would then be off by one.
        for (int r = 11; r <= 20; ++r) {
            result.push_back(terminal.text_at(r, 15, 15));
            // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole text
            // goes and the name is empty.
            result.back().erase(result.back().find_last_not_of(' ') + 1);
        }
        return result;
    }
};

// --- Placing a result --------------------------------------------------------

TEST(PlaceResult, FirstRankItBeats) {
    struct Case {
        const char* label;
        ScoreEntry result;
        int rank;
    };
    // Rank 0 means the result stays out. A tie does not beat the entry it equals: 5/250 passes
    // over R4 and beats R5 with 5/240, so it gets rank 5, while 1/10 ties with R10 and has no rank
    // left.
    const std::vector<Case> cases = {
        {"higher level than all, whatever the score", {"N", 7, 0, 0}, 1},
        {"same level as rank 1, higher score", {"N", 6, 301, 0}, 1},
        {"tie with rank 4 goes below it", {"N", 5, 250, 0}, 5},
        {"between ranks 4 and 5", {"N", 5, 245, 0}, 5},
        {"same level as rank 6, higher score", {"N", 4, 901, 0}, 6},
        {"passes rank 10 only", {"N", 1, 11, 0}, 10},
        {"tie with rank 10", {"N", 1, 10, 0}, 0},
        {"below all", {"N", 1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TopTen table = sample_table();
        const std::vector<std::string> before = names(table);
        EXPECT_EQ(place_result(table, c.result), c.rank);
        std::vector<std::string> expected = before;
        if (c.rank > 0) {
            // Rank 5 goes in before index 4: R5 moves to rank 6 and R10 falls off the end, so the
            // table keeps its ten entries. With rank 0 the list must be unchanged.
            expected.insert(expected.begin() + (c.rank - 1), "N");
            expected.pop_back();
        }
        EXPECT_EQ(names(table), expected);
    }
}

// The search takes the first entry from the top that the result beats. N at level 2 beats LOW at
// rank 1, although R2 below has level 6; the rest move down in the order they had.
TEST(PlaceResult, OutOfOrderTableIsNotSorted) {
    TopTen table = sample_table();
    table[0] = ScoreEntry{"LOW", 1, 0, 0};
    EXPECT_EQ(place_result(table, ScoreEntry{"N", 2, 0, 0}), 1);
    EXPECT_EQ(table[1].name, "LOW");
    EXPECT_EQ(table[2].name, "R2");
}

// --- The screen --------------------------------------------------------------

TEST_F(TopTenTest, MarkedLineStandsAtTheTabColumns) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    finish("ANNA", 3, 250, 23);
    EXPECT_EQ(row(5), std::string(28, ' ') + "THE TOP TEN SCORES");
    EXPECT_EQ(row(6), std::string(28, ' ') + "==================");
    EXPECT_EQ(row(8), std::string(14, ' ') + "NAME           LEVEL   SCORE  WORDS PER MINUTE");
    EXPECT_EQ(row(9), std::string(14, ' ') + "====           =====   =====  ================");
    EXPECT_EQ(row(10), "");
    // Stars 6-13, ANNA 15-18, 3 at 31, 250 at 39-41, 23 at 50-51, stars 54-63.
    EXPECT_EQ(row(11), "     ******** ANNA" + std::string(12, ' ') + "3" + std::string(7, ' ') +
                           "250" + std::string(8, ' ') + "23  **********");
    // Numbers start at their tab column and are not aligned to the right: this 0 and the 250 above
    // it both begin at column 39. A line that is not marked has no stars on either side.
    EXPECT_EQ(row(12), std::string(14, ' ') + "QUILLDRIFT      1       0          0");
    EXPECT_EQ(row(20), row(12));
    EXPECT_EQ(row(21), "");
    EXPECT_EQ(row(22), "PRESS THE SPACE BAR TO CONTINUE");
    EXPECT_EQ(state.marked_rank, 1);
}

TEST_F(TopTenTest, NameReachingColumnThirtyPushesTheLineDown) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    // After 16 characters the cursor is already past column 30, where the level's field begins, so
    // the rest of the line, closing stars included, goes to the next row. The nine other entries
    // then end on row 21 and the prompt moves from row 22 to 23.
    finish("ABCDEFGHIJKLMNOP", 2, 10, 5);  // 16 characters: columns 15 to 30
    EXPECT_EQ(row(11), "     ******** ABCDEFGHIJKLMNOP");
    EXPECT_EQ(row(12), std::string(29, ' ') + " 2       10         5  **********");
    EXPECT_EQ(terminal.text_at(13, 15, 10), "QUILLDRIFT");
    EXPECT_EQ(terminal.text_at(21, 15, 10), "QUILLDRIFT");
    EXPECT_EQ(row(23), "PRESS THE SPACE BAR TO CONTINUE");
}

TEST_F(TopTenTest, FifteenCharacterNameKeepsItsLine) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    finish("ABCDEFGHIJKLMNO", 2, 10, 5);
    // Columns 29 to 32: the name's last letter at 29, the blank that leads the number at 30, the
    // level at 31. One more letter would take column 30 and break the line.
    EXPECT_EQ(row(11).substr(28, 4), "O 2 ");
    EXPECT_EQ(row(22), "PRESS THE SPACE BAR TO CONTINUE");
}

TEST_F(TopTenTest, BestScoreOfTheLevelCounts) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    // Higher than the 120 given to finish(), so 260 has to be the score that is stored.
    state.best_score = 260;
    finish("ANNA", 3, 120, 23);
    EXPECT_EQ(read_top_ten(score_path())[0].score, 260);
}

TEST_F(TopTenTest, KeysTypedAheadAndOtherKeysAreDropped) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    type(" ");  // waiting before the table: dropped
    terminal.backend.press('x'_key,
                           std::chrono::milliseconds(1000));  // while the prompt stands: dropped
    press(' '_key);
    EXPECT_EQ(run_one(GameScreen::top_ten_table), GameScreen::main_menu);
    // Shows that the first space bar was dropped and not taken as the answer: the screen would
    // then have ended with the later keys still waiting.
    EXPECT_EQ(terminal.backend.keys_left(), 0u);
    EXPECT_TRUE(terminal.backend.played().empty());
}

// --- The file ----------------------------------------------------------------

TEST_F(TopTenTest, WrittenFileIsExactToTheByte) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    finish("ANNA", 3, 250, 23);
    const std::string expected = in_blocks("\"ANNA\",3,250,23\r\n" + placeholder_records(9));
    // The expected bytes come from the same helper that builds the input, so the size is pinned
    // here on its own.
    EXPECT_EQ(expected.size(), 256u);
    EXPECT_EQ(file_bytes(score_path()), expected);
}

TEST_F(TopTenTest, ResultBelowAllLeavesTheFileAsItWas) {
    // Readable, but not as the game would write it: any rewrite would show.
    const std::string odd =
        "R1 ,6,300,30\r\n  \"R2\" , 6 ,200,29\r\n" + placeholder_records(8) + "\x1a" + "filler";
    put_file(score_path(), odd);
    // Level 1 with score 0 only ties with the placeholders, which is not enough to enter.
    finish("ANNA", 1, 0, 40);
    EXPECT_EQ(file_bytes(score_path()), odd);
    EXPECT_EQ(shown_names()[0], "R1");
    EXPECT_EQ(shown_names()[1], "R2");
    for (int r = 11; r <= 20; ++r) {
        EXPECT_EQ(row(r).find('*'), std::string::npos) << "row " << r;
    }
    EXPECT_EQ(state.marked_rank, 0);
}

TEST_F(TopTenTest, MarksStayOnTheEntryMadeEarlierInTheRun) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    // ANNA takes rank 1. BEN ties with the placeholders and stays out, which leaves marked_rank at
    // 1, so the second table still has stars around ANNA.
    finish("ANNA", 2, 50, 12);
    finish("BEN", 1, 0, 9);
    EXPECT_EQ(state.marked_rank, 1);
    EXPECT_EQ(row(11).substr(0, 18), "     ******** ANNA");
}

TEST_F(TopTenTest, NameOfOneBlankRoundTrips) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    finish(" ", 2, 10, 5);
    // The record with its line end takes 12 bytes; the thirteenth is the quote that opens the next
    // name. The quotes keep the blank, which would be trimmed from a name without them.
    EXPECT_EQ(file_bytes(score_path()).substr(0, 13), "\" \",2,10,5\r\n\"");
    EXPECT_EQ(read_top_ten(score_path())[0].name, " ");
}

// The quote would end the name field and shift every item after it.
TEST_F(TopTenTest, QuoteInTheNameIsStoredAsAnApostrophe) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    finish("JO\"E", 2, 10, 5);
    EXPECT_EQ(file_bytes(score_path()).substr(0, 14), "\"JO'E\",2,10,5\r");
    const TopTen table = read_top_ten(score_path());
    EXPECT_EQ(table[0].name, "JO'E");
    EXPECT_EQ(table[0].level, 2);
    // The second record is still read from its proper start, so the name did not shift the items
    // after it.
    EXPECT_EQ(table[1].name, "QUILLDRIFT");
    EXPECT_EQ(shown_names()[0], "JO'E");
}

// Without a table in the current folder the player's own table is kept; a
// missing one would lose the result, so the delivered table stands in for
// it and the file is made. Nothing is made in the current folder.
TEST_F(TopTenTest, MissingFileStartsFromTheDeliveredTable) {
    finish("ANNA", 3, 250, 23);
    EXPECT_EQ(file_bytes(own_score_path()),
              in_blocks("\"ANNA\",3,250,23\r\n" + placeholder_records(9)));
    EXPECT_EQ(shown_names()[9], "QUILLDRIFT");
    EXPECT_FALSE(std::filesystem::exists(score_path()));
}

// The own table, and its folder, are made only for a result that enters.
TEST_F(TopTenTest, MissingFileIsNotMadeWhenTheResultStaysOut) {
    finish("ANNA", 1, 0, 23);
    EXPECT_FALSE(std::filesystem::exists(terminal.backend.own_folder()));
    EXPECT_EQ(shown_names(), std::vector<std::string>(10, "QUILLDRIFT"));
    EXPECT_EQ(row(25), "");
    EXPECT_EQ(state.marked_rank, 0);
    EXPECT_FALSE(std::filesystem::exists(score_path()));
}

// The delivered file and the table built into the game are two copies of the same data; a change
// to one has to be made in the other.
TEST(DeliveredScoreFile, HoldsTheBuiltInTable) {
    const std::string delivered = file_bytes(SOURCE_DIR "/game/SCORE.DTA");
    EXPECT_EQ(delivered, in_blocks(placeholder_records(10)));
    const TopTen table = read_top_ten(SOURCE_DIR "/game/SCORE.DTA");
    const TopTen built_in = delivered_top_ten();
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(table[i].name, built_in[i].name);
        EXPECT_EQ(table[i].level, built_in[i].level);
        EXPECT_EQ(table[i].score, built_in[i].score);
        EXPECT_EQ(table[i].words_per_minute, built_in[i].words_per_minute);
    }
}

TEST_F(TopTenTest, BadFileIsAnErrorStopAndStaysUntouched) {
    struct Case {
        const char* label;
        std::string bytes;
        const char* message;
    };
    // The reader needs ten whole records. Byte 26 ends the file for it, so the five records behind
    // that byte do not count, and a tenth record without its last number is as bad as a missing
    // one.
    const std::vector<Case> cases = {
        {"nine records", in_blocks(placeholder_records(9)), "Input past end"},
        {"empty", "", "Input past end"},
        {"byte 26 after five records", placeholder_records(5) + "\x1a" + placeholder_records(5),
         "Input past end"},
        {"last record short", placeholder_records(9) + "\"LAST\",1,0", "Input past end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        put_file(score_path(), c.bytes);
        // Good enough for rank 1 in a readable table, so a game that went on after the bad read
        // would change the file or the mark.
        state.level = 9;
        state.score = 500;
        try {
            run_one(GameScreen::top_ten_table);
            ADD_FAILURE() << "no error stop";
        } catch (const console::ErrorStop& stop) {
            EXPECT_STREQ(stop.what(), c.message);
        }
        EXPECT_EQ(file_bytes(score_path()), c.bytes);
        EXPECT_EQ(state.marked_rank, 0);
    }
}

// --- Two games in one folder -------------------------------------------------

TEST(FileLock, SecondHolderWaitsForTheFirst) {
    const console::TestTerminal terminal;
    const std::filesystem::path table = terminal.backend.root() / "SCORE.DTA";
    put_file(table, in_blocks(placeholder_records(10)));
    {
        const console::FileLock first(table);
        ASSERT_TRUE(first.held());
        // not_at_all gives the answer at once; a lock that waits would hang here, since the first
        // holder lives until the end of the block.
        EXPECT_FALSE(console::FileLock(table, console::LockWait::not_at_all).held());
    }
    EXPECT_TRUE(console::FileLock(table, console::LockWait::not_at_all).held());
}

// The other game has read the table and writes it back while this one
// waits for the lock; this one must then read the other's table, or the
// other's write would drop this result.
TEST_F(TopTenTest, GameFinishingMeanwhileKeepsItsResult) {
    put_file(score_path(), in_blocks(placeholder_records(10)));
    {
        // The block drops the test's own pointer, so the callback holds the last one and its
        // reset() frees the lock. With a second pointer alive the lock would stay held and
        // finish() would go on waiting.
        auto other_game = std::make_shared<console::FileLock>(score_path());
        TopTen table = read_top_ten(score_path());
        // Runs at 100 ms, while finish() waits for the lock and well before its space bar at 1000
        // ms. The table is captured as read before ANNA's result, as the other game would have it.
        terminal.backend.at(std::chrono::milliseconds(100), [this, other_game, table]() mutable {
            place_result(table, ScoreEntry{"BORIS", 4, 100, 30});
            write_top_ten(score_path(), table);
            // Released after the write; the other way round, this game could read the table before
            // BORIS is in it.
            other_game.reset();
        });
    }
    finish("ANNA", 3, 250, 23);
    const TopTen table = read_top_ten(score_path());
    // BORIS at level 4 stands above ANNA at level 3. Both being there shows that this game read
    // the table again after it got the lock.
    EXPECT_EQ(table[0].name, "BORIS");
    EXPECT_EQ(table[1].name, "ANNA");
}

}  // namespace
}  // namespace game
