// The search for the practice file and the lines it hands out.
#include "practice/practice_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "console/error_stop.h"
#include "practice_fixture.h"

namespace practice {
namespace {

using namespace std::string_literals;

using PracticeFileTest = PracticeTest;

TEST_F(PracticeFileTest, EarliestDriveThatHoldsTheFileWins) {
    // The files are written in the order of `drives`, while `found` is the earliest letter among
    // them. "ec" writes drive e first and still expects c, so neither the order of writing nor the
    // age of a file may decide.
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
        // Runs the file check alone; the screen it returns is the one that would follow, so no
        // scripted key is needed.
        EXPECT_EQ(run_screen(PracticeScreen::file_check, session.console, session.values),
                  PracticeScreen::go_on_prompt);
        EXPECT_EQ(session.values.practice_file_path,
                  session.drive_folder(c.found) / "keyhaven.fil");
        // The file check records just the path and leaves no file open. The next line still reads
        // a text, so asking for a line has to open the file at that path when none is open.
        EXPECT_FALSE(session.values.practice_file.has_value());
        EXPECT_EQ(session.next_line_text(), "line of drive "s + c.found);
    }
}

// Files copied from a PC disk: in each folder a name differing only in
// case stands in for an absent "keyhaven.fil"; the drive order stays.
TEST_F(PracticeFileTest, NameDifferingOnlyInCaseIsFoundInDriveOrder) {
    struct Case {
        const char* label;
        // A vector of pairs, not a map, because one drive can hold two files, as in the last case.
        std::vector<std::pair<char, std::string>> files;  // drive, name
        char drive;
        std::string found;
    };
    // The last case needs a file system that tells upper from lower case; elsewhere its two names
    // would be one file.
    const Case cases[] = {
        {"upper case in the current folder", {{'a', "KEYHAVEN.FIL"}}, 'a', "KEYHAVEN.FIL"},
        {"comes before the next drive's exact name",
         {{'a', "KEYHAVEN.FIL"}, {'b', "keyhaven.fil"}},
         'a',
         "KEYHAVEN.FIL"},
        {"the exact name wins in one folder",
         {{'c', "Keyhaven.Fil"}, {'c', "keyhaven.fil"}},
         'c',
         "keyhaven.fil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PracticeSession session;
        for (const auto& [drive, name] : c.files) {
            // Each file holds its own name and drive, so the line read later proves which one was
            // opened. The temporary stream closes at the end of the statement, which puts the
            // bytes on disk before the search runs.
            std::ofstream(session.drive_folder(drive) / name, std::ios::binary)
                << name << " on " << drive << "\r\n";
        }
        EXPECT_EQ(run_screen(PracticeScreen::file_check, session.console, session.values),
                  PracticeScreen::go_on_prompt);
        EXPECT_EQ(session.values.practice_file_path, session.drive_folder(c.drive) / c.found);
        EXPECT_EQ(session.next_line_text(), c.found + " on " + c.drive);
    }
}

// The program ends without waiting for a key.
TEST_F(PracticeFileTest, MissingFileEndsTheProgramWithTwoMessages) {
    // The key script is empty, and a wait for a key would throw ScriptExhausted and make run_from
    // return false. True therefore proves that no key was asked for.
    EXPECT_TRUE(run_from());
    EXPECT_EQ(row(1), "*** CAN'T FIND keyhaven.fil FILE ***");
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
    for (int r = 4; r <= 25; ++r) {
        EXPECT_EQ(row(r), "") << r;
    }
}

class PracticeLines : public PracticeFileTest {
  protected:
    struct Case {
        const char* name;
        // A std::string, so that a literal with the s suffix can carry bytes 0; a plain literal
        // would be cut at the first one.
        std::string bytes;
        std::vector<std::string> lines;  // as handed out, "<no lines>" at the end
    };

    // Opens the file directly, without the search, and asks for as many lines as the case lists.
    // Reading starts again at the top after the last line, so a list longer than the file also
    // checks the wrap-around: "one", "two" read three times gives "one", "two", "one".
    void expect_lines(const Case& c) {
        SCOPED_TRACE(c.name);
        PracticeSession session;
        session.write_practice_file(c.bytes);
        session.values.practice_file_path = session.drive_folder('a') / "keyhaven.fil";
        // A failed ASSERT leaves this function only; the calling test goes on with its next case.
        ASSERT_TRUE(open_for_practice(session.console, session.values));
        std::vector<std::string> got;
        for (std::size_t n = 0; n < c.lines.size(); ++n) {
            got.push_back(session.next_line_text());
            // A marker such as "<no lines>" ends the reading. No practice line in a case may
            // therefore begin with '<', and front() relies on empty lines never being handed out.
            if (got.back().front() == '<') {
                break;
            }
        }
        EXPECT_EQ(got, c.lines);
    }
};

TEST_F(PracticeLines, LinesByTheBytesOfTheFile) {
    const std::string long_line(300, 'x');
    // The 300 characters come out as 255 and the remaining 45, then "end", then the first 255
    // again. Literals are split after \x1a where a letter from a to f follows, since the hex
    // escape would otherwise take that letter in.
    const Case cases[] = {
        {"CR LF and wrap-around", "one\r\ntwo\r\n", {"one", "two", "one", "two"}},
        {"last line without a line end", "one\r\ntwo", {"one", "two", "one"}},
        {"byte 26 ends the file", "one\r\ntwo\x1athree\r\n", {"one", "two", "one"}},
        {"byte 0 is dropped", "o\0ne\r\n"s, {"one", "one"}},
        {"empty lines skipped", "\r\n\r\none\r\n\r\n\r\ntwo\r\n\r\n", {"one", "two", "one"}},
        {"blank line is not empty", "one\r\n  \r\n", {"one", "  ", "one"}},
        {"300 characters in pieces of 255",
         long_line + "\r\nend\r\n",
         {std::string(255, 'x'), std::string(45, 'x'), "end", std::string(255, 'x')}},
        {"255 characters take their line end along",
         std::string(255, 'y') + "\nend",
         {std::string(255, 'y'), "end", std::string(255, 'y')}},
        {"empty file", "", {"<no lines>"}},
        {"only line ends and byte 26",
         "\r\n\r\n\x1a"
         "after\r\n",
         {"<no lines>"}},
    };
    for (const Case& c : cases) {
        expect_lines(c);
    }
}

// A text written on Unix reads as its lines; a PC file as before.
TEST_F(PracticeLines, LineEndsCrLfCrOrLf) {
    // In the mixed case CR LF counts as one line end, but LF CR as two. The empty line between
    // those two is skipped, so "five" follows "four" directly.
    const Case cases[] = {
        {"CR LF", "one\r\ntwo\r\n", {"one", "two", "one"}},
        {"CR", "one\rtwo\r", {"one", "two", "one"}},
        {"LF", "one\ntwo\n", {"one", "two", "one"}},
        {"mixed", "one\r\ntwo\nthree\rfour\n\rfive", {"one", "two", "three", "four", "five"}},
        {"LF, none at the end", "one\ntwo", {"one", "two", "one"}},
        {"CR, none at the end", "one\rtwo", {"one", "two", "one"}},
        {"LF CR is two line ends", "one\n\rtwo\n", {"one", "two", "one"}},
        {"only LF", "\n\n\n", {"<no lines>"}},
    };
    for (const Case& c : cases) {
        expect_lines(c);
    }
}

// Valid UTF-8 with characters above 127 is read as UTF-8, each character
// as its PC form; a file with a single byte that is not UTF-8 is a PC file.
TEST_F(PracticeLines, Utf8TextBecomesThePcCharacterSet) {
    // One invalid byte makes the whole file a PC file, so the é in "café \x82" stays as its two
    // bytes c3 a9. Bytes after byte 26 have no say: ff fe there leave the text UTF-8. In the
    // 255-character case é takes two of 300 bytes, which makes 299 characters: 255 in the first
    // piece and 44 in the second. Counting bytes would leave 45.
    const Case cases[] = {
        {"German",
         "Grüße aus Köln\n",
         {"Gr\x81\xe1"
          "e aus K\x94ln"}},
        // The PC character set has no capital A with grave accent.
        {"French", "Où est le café ? À la gare.\n", {"O\x97 est le caf\x82 ?  la gare."}},
        {"Spanish and signs",
         "¿Año? ½ £ ñ\r\n",
         {"\xa8"
          "A\xa4o? \xab \x9c \xa4"}},
        {"characters with no PC form are dropped", "ab€cd ł ✓\n", {"abcd  "}},
        {"a line of them only is empty", "€€€\nok\n", {"ok", "ok"}},
        {"box drawing and Greek", "╔═╗ αΣπ\n", {"\xc9\xcd\xbb \xe0\xe4\xe3"}},
        {"255 characters counted after the reading",
         std::string(300, 'x').replace(0, 2, "é") + "\n",
         {"\x82" + std::string(254, 'x'), std::string(44, 'x')}},
        {"byte 26 ends the text", "é\x1a\xff\xfe\n", {"\x82", "\x82"}},
        {"one invalid byte: a PC file", "café \x82\n", {"caf\xc3\xa9 \x82"}},
        {"cut sequence: a PC file", "caf\xc3\n", {"caf\xc3"}},
        {"overlong form: a PC file", "\xc0\xaf é\n", {"\xc0\xaf \xc3\xa9"}},
        {"surrogate: a PC file", "\xed\xa0\x80 é\n", {"\xed\xa0\x80 \xc3\xa9"}},
        {"PC file of accents",
         "Gr\x81\xe1"
         "e\r\n",
         {"Gr\x81\xe1"
          "e"}},
        {"plain ASCII", "asdf jkl;\r\n", {"asdf jkl;"}},
    };
    for (const Case& c : cases) {
        expect_lines(c);
    }
}

// A failure is never reported as success: the ends for want of the file
// tell the operating system (exit status 1), with what was passed over.
TEST(KeyhavenEnd, EndsForWantOfTheFileAreFailures) {
    struct Case {
        const char* label;
        std::function<void(PracticeSession&)> set_up;
        bool failed;
        // The expected tail of the failure message; empty means that the message itself must be
        // empty.
        std::string note;
    };
    const Case cases[] = {
        {"no file on any drive", [](PracticeSession&) {}, true, ""},
        {"a folder in its place",
         [](PracticeSession& s) {
             std::filesystem::create_directory(s.drive_folder('a') / "keyhaven.fil");
         },
         true, " is not a regular file"},
        {"no line in the file", [](PracticeSession& s) { s.write_practice_file("\r\n"); }, true,
         ""},
        {"a file, and Enter on the closing screen",
         [](PracticeSession& s) { s.write_practice_file("one\r\n"); }, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PracticeSession session;
        c.set_up(session);
        // One script serves all the cases: Enter begins practice, ESC leads to the closing screen
        // and Enter ends the program. The failing cases end sooner and leave keys unused.
        session.press(PracticeSession::enter);
        session.press(PracticeSession::escape);
        session.press(PracticeSession::enter);
        try {
            // A normal return stands for success and ProgramFailed for failure. ScriptExhausted is
            // not caught here, so a wait for a fourth key fails the test.
            run_keyhaven(session.console, session.progress_log);
            EXPECT_FALSE(c.failed);
        } catch (const console::ProgramFailed& failed) {
            EXPECT_TRUE(c.failed);
            EXPECT_TRUE(std::string(failed.what()).ends_with(c.note)) << failed.what();
            // Every string ends with an empty note, so the check above proves nothing for those
            // cases; this one requires an empty message there.
            EXPECT_EQ(std::string(failed.what()).empty(), c.note.empty());
        }
    }
}

TEST_F(PracticeFileTest, FileThatCanNoLongerBeOpenedAtTheWrapAround) {
    write_practice_file("one\r\n");
    values.practice_file_path = drive_folder('a') / "keyhaven.fil";
    ASSERT_TRUE(open_for_practice(console, values));
    // Removes the name only; the stream opened above can still read its bytes. "one" therefore
    // arrives, and the failure shows when the wrap-around has to open the path again.
    std::filesystem::remove(values.practice_file_path);
    EXPECT_EQ(next_line_text(), "one");
    EXPECT_EQ(next_line_text(), "<unreadable>");
}

TEST_F(PracticeFileTest, FileWithoutALineEndsThePracticeWithTheMissingFileMessages) {
    write_practice_file("\r\n\r\n");
    // The only key in the script: once practice finds no line, the program has to end without
    // waiting for another.
    press(enter);
    EXPECT_TRUE(run_from());
    EXPECT_EQ(row(1), "*** CAN'T FIND keyhaven.fil FILE ***");
    EXPECT_EQ(row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
}

TEST_F(PracticeFileTest, FileGoneBeforePracticeEndsTheProgramInOrder) {
    write_practice_file("one\r\n");
    // Stops after the file check, so the file can vanish between being found and being opened.
    EXPECT_EQ(run_screen(PracticeScreen::file_check, console, values),
              PracticeScreen::go_on_prompt);
    std::filesystem::remove(values.practice_file_path);
    press(enter);
    // Starting at the title screen would search again and report the file as not found. From the
    // go-on prompt the recorded path is used, and the message says CAN'T READ instead of CAN'T
    // FIND.
    EXPECT_TRUE(run_from(PracticeScreen::go_on_prompt));
    EXPECT_EQ(row(1), "*** CAN'T READ keyhaven.fil FILE ***");
    EXPECT_EQ(row(3), "*** CHANGE DISKETTES AND TRY AGAIN ***");
}

}  // namespace
}  // namespace practice
