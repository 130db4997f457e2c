// The search for the practice file and the lines it hands out.
#include "practice/practice_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "practice_fixture.h"

namespace practice {
namespace {

using namespace std::string_literals;

using PracticeFileTest = PracticeTest;

TEST_F(PracticeFileTest, EarliestDriveThatHoldsTheFileWins) {
    struct Case {
        std::string drives;
        char found;
    };
    for (const Case& c : {Case{"c", 'c'}, Case{"ec", 'c'}, Case{"ha", 'a'}, Case{"h", 'h'}}) {
        SCOPED_TRACE(c.drives);
        PracticeSession session;
        for (const char drive : c.drives) {
            session.write_practice_file("line of drive "s + drive + "\r\n", drive);
        }
        EXPECT_EQ(run_screen(PracticeScreen::file_check, session.console, session.values),
                  PracticeScreen::go_on_prompt);
        EXPECT_EQ(session.values.practice_file_path,
                  session.drive_folder(c.found) / "keyhaven.fil");
        EXPECT_FALSE(session.values.practice_file.has_value());
        EXPECT_EQ(session.next_line_text(), "line of drive "s + c.found);
    }
}

// The program ends without waiting for a key.
TEST_F(PracticeFileTest, MissingFileEndsTheProgramWithTwoMessages) {
    EXPECT_TRUE(run_from());
    EXPECT_EQ(row(1), "*** CAN'T FIND keyhaven.fil FILE ***");
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
    for (int r = 4; r <= 25; ++r) {
        EXPECT_EQ(row(r), "") << r;
    }
}

TEST_F(PracticeFileTest, LinesByTheBytesOfTheFile) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::string long_line(300, 'x');
    const Case cases[] = {
        {"CR LF and wrap-around", "one\r\ntwo\r\n", {"one", "two", "one", "two"}},
        {"last line without a line end", "one\r\ntwo", {"one", "two", "one"}},
        {"CR alone ends a line", "one\rtwo\r", {"one", "two", "one"}},
        {"byte 26 ends the file", "one\r\ntwo\x1athree\r\n", {"one", "two", "one"}},
        {"byte 0 is dropped", "o\0ne\r\n"s, {"one", "one"}},
        {"LF alone stays in the line", "a\nb\nc\r\nd\r\n", {"a\nb\nc", "d", "a\nb\nc"}},
        {"empty lines skipped", "\r\n\r\none\r\n\r\n\r\ntwo\r\n\r\n", {"one", "two", "one"}},
        {"blank line is not empty", "one\r\n  \r\n", {"one", "  ", "one"}},
        {"300 characters in pieces of 255",
         long_line + "\r\nend\r\n",
         {std::string(255, 'x'), std::string(45, 'x'), "end", std::string(255, 'x')}},
        {"empty file", "", {"<no lines>"}},
        {"a lone LF is a line of its own", "\r\n\r\n\n\r", {"\n", "\n"}},
        {"only line ends and byte 26",
         "\r\n\r\n\x1a"
         "after\r\n",
         {"<no lines>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PracticeSession session;
        session.write_practice_file(c.bytes);
        session.values.practice_file_path = session.drive_folder('a') / "keyhaven.fil";
        ASSERT_TRUE(open_for_practice(session.values));
        std::vector<std::string> got;
        for (std::size_t n = 0; n < c.lines.size(); ++n) {
            got.push_back(session.next_line_text());
            if (got.back().front() == '<') {
                break;
            }
        }
        EXPECT_EQ(got, c.lines);
    }
}

TEST_F(PracticeFileTest, FileThatCanNoLongerBeOpenedAtTheWrapAround) {
    write_practice_file("one\r\n");
    values.practice_file_path = drive_folder('a') / "keyhaven.fil";
    ASSERT_TRUE(open_for_practice(values));
    std::filesystem::remove(values.practice_file_path);
    EXPECT_EQ(next_line_text(), "one");
    EXPECT_EQ(next_line_text(), "<unreadable>");
}

TEST_F(PracticeFileTest, FileWithoutALineEndsThePracticeWithTheMissingFileMessages) {
    write_practice_file("\r\n\r\n");
    press(enter);
    EXPECT_TRUE(run_from());
    EXPECT_EQ(row(1), "*** CAN'T FIND keyhaven.fil FILE ***");
    EXPECT_EQ(row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
}

TEST_F(PracticeFileTest, FileGoneBeforePracticeEndsTheProgramInOrder) {
    write_practice_file("one\r\n");
    EXPECT_EQ(run_screen(PracticeScreen::file_check, console, values),
              PracticeScreen::go_on_prompt);
    std::filesystem::remove(values.practice_file_path);
    press(enter);
    EXPECT_TRUE(run_from(PracticeScreen::go_on_prompt));
    EXPECT_EQ(row(1), "*** CAN'T READ keyhaven.fil FILE ***");
    EXPECT_EQ(row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
}

}  // namespace
}  // namespace practice
