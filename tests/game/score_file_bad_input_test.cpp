// The top-ten table screen over SCORE.DTA files that are damaged or were
// written by hand: each one ends in an error stop that leaves the file as it
// was, or is read as the item reads allow and shown, never a crash.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "../support/special_files.h"
#include "console/error_stop.h"
#include "game/score_file.h"
#include "game/top_ten.h"
#include "game_fixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string file_bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string records(int count, const std::string& record = "\"QUILLDRIFT\",1,0,0\r\n") {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += record;
    }
    return text;
}

class ScoreFileBadInputTest : public GameTest {
  protected:
    fs::path folder() const { return terminal.backend.root(); }
    fs::path score_path() const { return folder() / "SCORE.DTA"; }

    void put(const std::string& bytes) const {
        std::ofstream(score_path(), std::ios::binary) << bytes;
    }

    // The names in the folder, so that no unfinished copy is left behind.
    std::vector<std::string> folder_names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The player finishes level 1 with `score`: the table screen runs until
    // the space bar. Returns the report of an error stop, or "".
    std::string finish(float score) {
        state.player_name = "NEW";
        state.level = 1;
        state.score = score;
        state.typed_count = 9;
        terminal.backend.press(' '_key, std::chrono::milliseconds(1000));
        try {
            EXPECT_EQ(run_one(GameScreen::top_ten_table), GameScreen::main_menu);
        } catch (const console::ErrorStop& stop) {
            return stop.report();
        }
        return {};
    }
};

// --- Files that stop the game -------------------------------------------

TEST_F(ScoreFileBadInputTest, DamagedFileStopsAndStaysAsItWas) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string report;
    };
    const Case cases[] = {
        {"empty", "", "Input past end in top ten table"},
        {"five records", records(5), "Input past end in top ten table"},
        {"cut inside the tenth record", records(9) + "\"QUILL", "Input past end in top ten table"},
        {"byte 26 before the tenth record", records(9) + "\x1a" + records(1),
         "Input past end in top ten table"},
        {"only line ends", std::string(200, '\n'), "Input past end in top ten table"},
        // A number item goes on to the next comma, so the fields shift and
        // the items run out before the tenth record.
        {"records ended by LF alone", records(10, "\"ANNA\",2,40,7\n"),
         "Input past end in top ten table"},
        {"a number beyond single precision", "\"A\",1,1e39,0\r\n" + records(9), "Overflow"},
        {"a level beyond single precision", records(4) + "\"B\",4e38,0,0\r\n" + records(5),
         "Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.bytes);
        const std::vector<std::string> names = folder_names();
        EXPECT_EQ(finish(500), c.report);
        EXPECT_EQ(file_bytes(score_path()), c.bytes);
        EXPECT_EQ(folder_names(), names);
    }
}

// None of them may hold the game: a FIFO or a terminal would keep a plain
// open waiting for ever, a device would feed it without end.
TEST_F(ScoreFileBadInputTest, SomethingElseInThePlaceOfTheFileStopsTheGame) {
    for (const test_support::SpecialFile& special : test_support::special_files()) {
        SCOPED_TRACE(special.label);
        fs::remove_all(score_path());
        test_support::make_special_file(score_path(), special.kind);
        const auto kind = fs::symlink_status(score_path()).type();
        const std::vector<std::string> names = folder_names();
        EXPECT_EQ(finish(500), "Not a regular file in top ten table");
        EXPECT_EQ(fs::symlink_status(score_path()).type(), kind);
        EXPECT_EQ(folder_names(), names);
    }
}

// Beyond 1 MiB a file is no table: the game stops before reading it, and
// a huge sparse file costs neither time nor memory.
TEST_F(ScoreFileBadInputTest, FileBeyondAMebibyteIsTooLarge) {
    std::mt19937 random(7);
    std::string noise(2 << 20, '\0');
    for (char& byte : noise) {
        byte = static_cast<char>(random());
    }
    struct Case {
        const char* label;
        std::function<void()> make;
        std::uintmax_t size;
    };
    const Case cases[] = {
        {"1 GB sparse file", [&] { test_support::make_sparse_file(score_path(), 1u << 30); },
         1u << 30},
        {"2 MB of random bytes", [&] { put(noise); }, noise.size()},
        {"one byte past 1 MiB, records first",
         [&] { put(records(10) + std::string((1 << 20) + 1 - records(10).size(), '\x1a')); },
         (1u << 20) + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.make();
        const auto written = fs::last_write_time(score_path());
        EXPECT_EQ(finish(500), "Table too large in top ten table");
        EXPECT_EQ(fs::file_size(score_path()), c.size);
        EXPECT_EQ(fs::last_write_time(score_path()), written);
    }
    put(records(10) + std::string((1 << 20) - records(10).size(), '\x1a'));
    EXPECT_EQ(finish(500), "") << "a file of exactly 1 MiB is read";
}

// Played as a normal user: root would read the file all the same.
TEST_F(ScoreFileBadInputTest, UnreadableFileIsFileNotFound) {
    put(records(10));
    fs::permissions(score_path(), fs::perms::owner_write);
    EXPECT_EQ(test_support::as_normal_user([this] { return finish(500); }),
              "File not found in top ten table");
    fs::permissions(score_path(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(file_bytes(score_path()), records(10));
}

// --- Files that read, though not as the game writes them -----------------

TEST_F(ScoreFileBadInputTest, HandWrittenFilesAreReadByTheItemRules) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string rank_1_name;  // as the table reads it
        float rank_1_level;
        float rank_1_score;
    };
    const Case cases[] = {
        {"unquoted names", records(10, "ANNA LEE  ,2,40,7\r\n"), "ANNA LEE", 2, 40},
        {"blanks around every item", records(10, "  \"ANNA\" ,  2 , 40 ,7  \r\n"), "ANNA", 2, 40},
        {"non-numeric fields read as 0", records(10, "\"ANNA\",5,forty,x\r\n"), "ANNA", 5, 0},
        {"numbers with trailing letters", records(10, "\"ANNA\",2abc,40xyz,7\r\n"), "ANNA", 2, 40},
        {"records joined by commas on one line", records(10, "\"ANNA\",2,40,7,"), "ANNA", 2, 40},
        {"records ended by CR alone", records(10, "\"ANNA\",2,40,7\r"), "ANNA", 2, 40},
        {"a quote inside an unquoted name", records(10, "AN\"NA,2,40,7\r\n"), "AN\"NA", 2, 40},
        {"no byte 26 and no filler", records(10, "\"ANNA\",2,40,7\r\n"), "ANNA", 2, 40},
        {"text after the tenth record", records(10, "\"ANNA\",2,40,7\r\n") + "garbage\x01\xff",
         "ANNA", 2, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.bytes);
        const TopTen table = read_top_ten(score_path());
        EXPECT_EQ(table[0].name, c.rank_1_name);
        EXPECT_EQ(table[0].level, c.rank_1_level);
        EXPECT_EQ(table[0].score, c.rank_1_score);
        // A result below every entry leaves the file byte for byte.
        EXPECT_EQ(finish(0), "");
        EXPECT_EQ(file_bytes(score_path()), c.bytes);
        EXPECT_EQ(row(22), "PRESS THE SPACE BAR TO CONTINUE");
    }
}

// A long name wraps and pushes the ranks below it down, the screen scrolls,
// and the name goes back into the file whole when a result enters.
TEST_F(ScoreFileBadInputTest, OverlongNameIsShownAndKept) {
    const std::string long_name(300, 'N');
    put("\"" + long_name + "\",2,40,7\r\n" + records(9));
    EXPECT_EQ(finish(10), "");
    EXPECT_EQ(row(1), std::string(28, ' ') + "THE TOP TEN SCORES");  // scrolled up
    EXPECT_EQ(row(8), std::string(80, 'N'));                         // a row of its own
    EXPECT_EQ(row(13).substr(0, 17), "     ******** NEW");
    EXPECT_EQ(row(23), "PRESS THE SPACE BAR TO CONTINUE");
    const TopTen table = read_top_ten(score_path());
    EXPECT_EQ(table[0].name, long_name);
    EXPECT_EQ(table[1].name, "NEW");
}

// Control bytes and escape sequences in a name stay bytes of the screen's
// cells (the terminal draws them as code-page-437 glyphs) and go back into
// the file unchanged.
TEST_F(ScoreFileBadInputTest, EscapeSequencesInANameAreCellsNotCommands) {
    const std::string name = "\x1b[2J\x1b]2;T\x07\x9b";
    put("\"" + name + "\",1,0,0\r\n" + records(9));
    EXPECT_EQ(finish(10), "");
    EXPECT_EQ(row(5), std::string(28, ' ') + "THE TOP TEN SCORES");
    EXPECT_EQ(terminal.text_at(12, 15, name.size()), name);
    const TopTen table = read_top_ten(score_path());
    EXPECT_EQ(table[0].name, "NEW");
    EXPECT_EQ(table[1].name, name);
}

// Random bytes: an error stop that leaves the file, or a table shown; a
// file that changed holds ten records again.
TEST_F(ScoreFileBadInputTest, RandomBytesStopOrReadButNeverBreakTheFile) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::string bytes(1 + random() % 600, '\0');
        const std::string alphabet = "\"\",,,\r\n  0123456789.e-AZ\x1a\x1b";
        for (char& byte : bytes) {
            byte = seed % 2 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        }
        put(bytes);
        const std::string report = finish(500);
        if (!report.empty()) {
            EXPECT_TRUE(report == "Input past end in top ten table" || report == "Overflow")
                << report;
            EXPECT_EQ(file_bytes(score_path()), bytes);
        } else {
            EXPECT_EQ(row(5), std::string(28, ' ') + "THE TOP TEN SCORES");
            EXPECT_NO_THROW(read_top_ten(score_path()));
        }
    }
}

}  // namespace
}  // namespace game
