// A practice file chosen on the command line: its lines are practised, and
// no drive is searched for keyhaven.fil.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "practice/keyhaven.h"
#include "practice/practice_file.h"
#include "practice_fixture.h"

namespace practice {
namespace {

class ChosenFileTest : public PracticeTest {
  protected:
    void SetUp() override {
        write_practice_file("line of drive a\r\n", 'a');
        write_practice_file("line of drive c\r\n", 'c');
        std::filesystem::create_directories(backend.root() / "texts");
        std::ofstream(chosen, std::ios::binary) << "my own line\r\nand another\r\n";
    }

    const std::filesystem::path chosen = backend.root() / "texts" / "notes.txt";
};

TEST_F(ChosenFileTest, ItsLinesArePractisedInsteadOfTheDrives) {
    values.chosen_file = chosen;
    EXPECT_EQ(run_screen(PracticeScreen::file_check, console, values),
              PracticeScreen::go_on_prompt);
    EXPECT_EQ(values.practice_file_path, chosen);
    EXPECT_EQ(next_line_text(), "my own line");
    EXPECT_EQ(next_line_text(), "and another");
    EXPECT_EQ(next_line_text(), "my own line");
}

// The file was there when the command line was read; gone by the check, it
// is a missing practice file, and keyhaven.fil on the drives stays unused.
TEST_F(ChosenFileTest, FileGoneByTheCheckEndsTheProgramWithTheMissingFileMessages) {
    std::filesystem::remove(chosen);
    values.chosen_file = chosen;
    EXPECT_EQ(run_screen(PracticeScreen::file_check, console, values), PracticeScreen::program_end);
    EXPECT_EQ(row(1), "*** CAN'T FIND keyhaven.fil FILE ***");
    EXPECT_EQ(row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
    EXPECT_TRUE(values.practice_file_path.empty());
}

TEST_F(ChosenFileTest, TheProgramStartedWithAFileShowsItsFirstLine) {
    press(enter);
    try {
        run_keyhaven(console, progress_log, chosen);
    } catch (const console::ScriptExhausted&) {
    }
    const std::string line = row(14);
    EXPECT_EQ(line.substr(line.find_first_not_of(' ')), "my own line");
}

}  // namespace
}  // namespace practice
