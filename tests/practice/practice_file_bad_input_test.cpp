// keyhaven over practice files that hold what a text file should not: bytes
// 0 and 26, control characters and terminal escape sequences, lines far too
// long, no line at all, a folder or an unreadable file in its place. Each
// run ends in order (the practice line drawn cell by cell, or the
// missing-file messages), and the file is never changed.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "../support/special_files.h"
#include "practice_fixture.h"

namespace practice {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

class PracticeFileBadInputTest : public PracticeTest {
  protected:
    fs::path file_path() const { return drive_folder('a') / "keyhaven.fil"; }

    std::string file_bytes() const {
        std::ifstream file(file_path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Into practice, `typed` on the first line, then ESC and Enter: the
    // program must come to its end with the key script.
    void practise(const std::string& typed) {
        press(enter);
        type(typed);
        press(escape);
        press(enter);
        ASSERT_TRUE(run_from());
    }

    // The practice line as the cells of row 14 hold it, from its first column.
    std::string shown_line(std::size_t length) const {
        return text_at(14, 41 - static_cast<int>(length / 2), length);
    }

    void expect_missing_file_messages() const {
        EXPECT_EQ(row(1), "*** CAN'T FIND keyhaven.fil FILE ***");
        EXPECT_EQ(row(2), "");
        EXPECT_EQ(row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
    }
};

// Bytes below 32 and escape sequences reach the screen model as cells of
// their own, which the terminal draws as code-page-437 glyphs; none of them
// can be typed, so each one costs an error.
TEST_F(PracticeFileBadInputTest, LinesWithControlBytesAreDrawnCellByCell) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;  // the first practice line
    };
    const Case cases[] = {
        {"bytes 0 dropped", "a\0b\0\0c\r\n"s, "abc"},
        {"byte 26 ends the file", "ab\x1a\r\nnever shown\r\n", "ab"},
        {"clear screen sequence", "x\x1b[2Jy\r\n", "x\x1b[2Jy"},
        {"title and colour sequences", "\x1b]2;T\x07\x1b[31mred\r\n", "\x1b]2;T\x07\x1b[31mred"},
        {"C1 control bytes",
         "\x9b"
         "2J\x85\x8d\r\n",
         "\x9b"
         "2J\x85\x8d"},
        {"tab, backspace, bell, form feed", "\t\b\a\f|\r\n", "\t\b\a\f|"},
        {"DEL and 255", "\x7f\xff\r\n", "\x7f\xff"},
        {"line feeds end the line", "a\nb\n\r\n", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PracticeSession session;
        session.write_practice_file(c.bytes);
        session.press(enter);
        session.type(std::string(c.shown.size(), 'q'));
        session.press(escape);
        session.press(enter);
        ASSERT_TRUE(session.run_from());
        // Every q was wrong (no line holds one); the program ended with the
        // panel on top.
        EXPECT_EQ(session.values.error_total, static_cast<float>(c.shown.size()));
        char expected[17];
        std::snprintf(expected, sizeof expected, "Errors    %6zu", c.shown.size());
        EXPECT_EQ(session.row(2).substr(0, 16), expected);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", on screen");
        PracticeSession session;
        session.write_practice_file(c.bytes);
        session.press(enter);
        session.run_from();  // the script ends while the first line is shown
        const auto length = c.shown.size();
        EXPECT_EQ(session.text_at(14, 41 - static_cast<int>(length / 2), length), c.shown);
        EXPECT_EQ(session.row(12),
                  std::string(20, ' ') + "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:");
        EXPECT_EQ(session.row(1).substr(0, 8), "KEYHAVEN");
    }
}

TEST_F(PracticeFileBadInputTest, VeryLongLineIsCutToTheRow) {
    const std::string bytes = std::string(1000, 'w') + "\r\n";
    write_practice_file(bytes);
    press(enter);
    run_from();
    EXPECT_EQ(row(14), std::string(80, 'w'));
    EXPECT_EQ(file_bytes(), bytes);
}

// A file without a single non-empty line ends the program with the
// missing-file messages instead of reopening it for ever.
TEST_F(PracticeFileBadInputTest, FileWithoutALineEndsWithTheMissingFileMessages) {
    const std::string files[] = {
        "",
        "\r\n\r\n\r\n",
        "\0\0\r\n\0"s,
        "\x1a"
        "line after the end\r\n",
        "\r\n\r\n\x1a\r\nlater\r\n",
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        PracticeSession session;
        session.write_practice_file(bytes);
        session.press(enter);
        EXPECT_TRUE(session.run_from());
        EXPECT_EQ(session.row(1), "*** CAN'T FIND keyhaven.fil FILE ***");
        EXPECT_EQ(session.row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
    }
}

TEST_F(PracticeFileBadInputTest, FolderInThePlaceOfTheFileIsMissing) {
    fs::create_directory(file_path());
    EXPECT_TRUE(run_from());
    expect_missing_file_messages();
    EXPECT_TRUE(fs::is_directory(file_path()));
}

TEST_F(PracticeFileBadInputTest, FolderInThePlaceOfTheFileIsPassedOverForTheNextDrive) {
    fs::create_directory(file_path());
    write_practice_file("from drive c\r\n", 'c');
    practise("f");
    EXPECT_EQ(values.practice_file_path, drive_folder('c') / "keyhaven.fil");
}

// None of them holds the program: a FIFO or a terminal would keep a plain
// open waiting for ever, /dev/zero would fill the memory with one line.
TEST_F(PracticeFileBadInputTest, SomethingElseInThePlaceOfTheFileIsPassedOver) {
    for (const test_support::SpecialFile& special : test_support::special_files()) {
        SCOPED_TRACE(special.label);
        PracticeSession session;
        const fs::path path = session.drive_folder('a') / "keyhaven.fil";
        test_support::make_special_file(path, special.kind);
        EXPECT_TRUE(session.run_from());
        EXPECT_EQ(session.row(1), "*** CAN'T FIND keyhaven.fil FILE ***");
        EXPECT_EQ(session.row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
        EXPECT_EQ(session.values.ending, ProgramEnding::file_failure);
        EXPECT_EQ(session.values.passed_over, path.string() + " is not a regular file");

        PracticeSession with_drive_c;
        test_support::make_special_file(with_drive_c.drive_folder('a') / "KEYHAVEN.FIL",
                                        special.kind);
        with_drive_c.write_practice_file("from drive c\r\n", 'c');
        with_drive_c.press(enter);
        with_drive_c.run_from();
        EXPECT_EQ(with_drive_c.values.practice_file_path,
                  with_drive_c.drive_folder('c') / "keyhaven.fil");
        EXPECT_EQ(with_drive_c.row(14), std::string(34, ' ') + "from drive c");
    }
}

// A file far larger than any text: it is read a line at a time, so the
// practice runs (memory stays flat; the benchmark measures it).
TEST_F(PracticeFileBadInputTest, HugeFilesAreReadAsTheyGo) {
    std::mt19937 random(5);
    std::string noise(2 << 20, '\0');
    for (char& byte : noise) {
        byte = static_cast<char>(random());
    }
    noise.replace(0, 11, "first line\r");
    struct Case {
        const char* label;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"64 MiB of bytes 0 after the text",
         [](const fs::path& path) {
             { std::ofstream(path, std::ios::binary) << "first line\r\n"; }
             fs::resize_file(path, 64 << 20);
         }},
        {"2 MB of random bytes",
         [&](const fs::path& path) { std::ofstream(path, std::ios::binary) << noise; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PracticeSession session;
        c.make(session.drive_folder('a') / "keyhaven.fil");
        session.press(enter);
        session.run_from();
        EXPECT_EQ(session.row(14), std::string(35, ' ') + "first line");
        session.values.practice_file_path = session.drive_folder('a') / "keyhaven.fil";
        ASSERT_TRUE(open_for_practice(session.console, session.values));
        EXPECT_EQ(session.next_line_text(), "first line");
        for (int line = 0; line < 4; ++line) {
            const std::string next = session.next_line_text();
            EXPECT_FALSE(next.empty());
            EXPECT_LE(next.size(), 255u);
        }
    }
}

// Run as a normal user: root would read the file all the same.
TEST_F(PracticeFileBadInputTest, UnreadableFileIsMissing) {
    write_practice_file("one\r\n");
    fs::permissions(file_path(), fs::perms::owner_write);
    EXPECT_EQ(test_support::as_normal_user([this] {
                  EXPECT_TRUE(run_from());
                  expect_missing_file_messages();
                  return std::string(HasFailure() ? row(1) : "");
              }),
              "");
}

// Practice reads the file and never writes it, whatever it holds.
TEST_F(PracticeFileBadInputTest, FileStaysAsItWas) {
    const std::string bytes = "\x1b[2J\0\x1a\r\n"s + std::string(300, '\xff') + "\r\n\x1a";
    write_practice_file(bytes);
    const auto written = fs::last_write_time(file_path());
    practise("abc");
    EXPECT_EQ(file_bytes(), bytes);
    EXPECT_EQ(fs::last_write_time(file_path()), written);
}

}  // namespace
}  // namespace practice
