// The report as the command line prints it: from the database to the
// stream, colour and block characters as the output and the locale allow,
// and the exit status.
#include "progress/report/report.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "progress_fixture.h"
#include "scoped_environment.h"

namespace progress {
namespace {

// A terminal for the report to print on: the slave side of a pty.
class Terminal {
  public:
    // If openpty or fdopen fails, stream() stays null, so a test has to check it before use. After
    // a successful fdopen the stream owns the slave descriptor.
    Terminal() {
        if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) == 0) {
            m_stream = ::fdopen(m_slave, "w");
        }
    }
    // fclose also closes m_slave, which is why only the master is closed by hand; a second close
    // of the slave could hit a descriptor opened elsewhere since.
    ~Terminal() {
        if (m_stream) {
            std::fclose(m_stream);
        }
        ::close(m_master);
    }
    std::FILE* stream() const { return m_stream; }

  private:
    int m_master = -1, m_slave = -1;
    std::FILE* m_stream = nullptr;
};

// Terminal types as their terminfo entries have them: xterm with colours,
// vt100 without.
bool has_colours(const char* term) {
    // string_view makes this a comparison of the characters, not of the pointers. Building one
    // from null is undefined, so this may be called only for a TERM that is set.
    return std::string_view(term) == "xterm";
}

TEST(TextStyle, ColourOnlyOnATerminalWithoutNoColourAndBlocksOnlyInUtf8) {
    Terminal terminal;
    // Has to come before the table, which copies the stream pointer into its rows: ASSERT_TRUE
    // leaves the test before a null one gets there.
    ASSERT_TRUE(terminal.stream());
    std::FILE* file = std::tmpfile();
    using enum ColourChoice;
    // Colour and character set are judged apart: the C locale row keeps ansi but drops to ascii,
    // the file row loses colour but keeps utf8. A null no_colour or term stands for a variable
    // that is not set, and an empty NO_COLOR gives the same result as none.
    const struct {
        const char* name;
        ColourChoice choice;
        std::FILE* out;
        const char* no_colour;
        const char* term;
        const char* locale;
        Colouring colouring;
        console::Charset charset;
    } cases[] = {
        {"terminal", automatic, terminal.stream(), nullptr, "xterm", "C.UTF-8", Colouring::ansi,
         console::Charset::utf8},
        {"file", automatic, file, nullptr, "xterm", "C.UTF-8", Colouring::none,
         console::Charset::utf8},
        {"NO_COLOR set", automatic, terminal.stream(), "1", "xterm", "C.UTF-8", Colouring::none,
         console::Charset::utf8},
        {"NO_COLOR empty", automatic, terminal.stream(), "", "xterm", "C.UTF-8", Colouring::ansi,
         console::Charset::utf8},
        {"dumb terminal", automatic, terminal.stream(), nullptr, "dumb", "C.UTF-8", Colouring::none,
         console::Charset::utf8},
        {"C locale", automatic, terminal.stream(), nullptr, "xterm", "C", Colouring::ansi,
         console::Charset::ascii},
        // Regression: a terminal without colours was sent colour codes.
        {"a terminal without colours", automatic, terminal.stream(), nullptr, "vt100", "C.UTF-8",
         Colouring::none, console::Charset::utf8},
        {"no TERM", automatic, terminal.stream(), nullptr, nullptr, "C.UTF-8", Colouring::none,
         console::Charset::utf8},
        // --color=always for a pager, whatever the output and NO_COLOR.
        {"always into a file", always, file, nullptr, "vt100", "C.UTF-8", Colouring::ansi,
         console::Charset::utf8},
        {"always with NO_COLOR", always, file, "1", "xterm", "C.UTF-8", Colouring::ansi,
         console::Charset::utf8},
        {"never on a terminal", never, terminal.stream(), nullptr, "xterm", "C.UTF-8",
         Colouring::none, console::Charset::utf8},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Environment environment;
        environment.set("NO_COLOR", row.no_colour);
        environment.set("TERM", row.term);
        // LC_ALL outranks LC_CTYPE and LANG, so the row's locale decides whatever the machine
        // running the test has set.
        environment.set("LC_ALL", row.locale);
        const TextStyle style = text_style_for(row.out, row.choice, has_colours);
        EXPECT_EQ(style.colouring, row.colouring);
        EXPECT_EQ(style.charset, row.charset);
    }
    std::fclose(file);
}

class ReportPrintTest : public ProgressFixture {
  protected:
    // The report as printed to a file, and the status.
    std::pair<int, std::string> printed(Program program, ReportFormat format,
                                        std::optional<keyboard::Layout> layout = std::nullopt,
                                        const fs::path& keyboard_file = {}) const {
        ReportSetting setting;
        // The same store that write_record fills in the tests below, so what they record is what
        // gets printed.
        setting.store = options();
        // A fixed clock, noon of 1 May 2024, the day after the records that the tests write.
        setting.now = {2024, 5, 1, 12, 0, 0, 0};
        setting.layout = layout;
        setting.keyboard_file = keyboard_file;
        std::FILE* out = std::tmpfile();
        const int status = print_progress_report(program, format, setting, out, stderr);
        // The write position after printing is the length of the output in bytes. It has to be
        // taken before the rewind, which sets it back to 0.
        std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
        // Besides going back to the start, this is the repositioning that stdio demands between
        // writing to a stream and reading from it.
        std::rewind(out);
        text.resize(std::fread(text.data(), 1, text.size(), out));
        std::fclose(out);
        return {status, text};
    }
};

TEST_F(ReportPrintTest, WithoutADatabaseEachProgramSaysSoInOneLine) {
    // Having nothing to show is no failure, so the status is 0.
    EXPECT_EQ(printed(Program::keyhaven, ReportFormat::text),
              std::pair(0, std::string("No progress recorded yet for keyhaven.\n")));
    // Checked after the print, as only then can it tell that looking for the database did not
    // create it.
    EXPECT_FALSE(fs::exists(options().file)) << "the report creates nothing";
}

// Regression: the check of the report's tables ran before the schema was
// known, and failed on a file without them.
TEST_F(ReportPrintTest, AnEmptyDatabaseFileSaysSoInOneLine) {
    // An ofstream creates the file but not the directories above it.
    fs::create_directories(options().file.parent_path());
    // The temporary stream is closed at the end of the statement, so the report finds a file of
    // zero bytes.
    std::ofstream{options().file};
    EXPECT_EQ(printed(Program::quilldrift, ReportFormat::text),
              std::pair(0, std::string("No progress recorded yet for quilldrift.\n")));
}

TEST_F(ReportPrintTest, ARaceAndASessionShowInTheirOwnReports) {
    progress::RaceRecord race;
    race.time = {2024, 4, 30, 18, 5, 0, 0};
    race.level = 2;
    race.score = 12;
    // One g came up, was first missed with an h and then hit; the miss is the single "typed `h`
    // for `g`" looked for below.
    race.keys.came_up('g');
    race.keys.typed_wrong('g', 'h');
    race.keys.typed_right('g');
    write_record(options(), race);
    progress::SessionRecord session;
    session.time = {2024, 4, 30, 19, 0, 0, 0};
    session.keystrokes = 10;
    session.errors = 1;
    session.accuracy = 90;
    session.words_per_minute = 21.5f;
    session.keys.came_up('t');
    session.keys.typed_wrong('t', 'r');
    write_record(options(), session);

    // Both records lie in one store; the program passed here decides which of them is reported.
    const auto [race_status, races] = printed(Program::quilldrift, ReportFormat::text);
    EXPECT_EQ(race_status, 0);
    EXPECT_NE(races.find("quilldrift progress: 1 race since 2024-04-30"), std::string::npos)
        << races;
    EXPECT_NE(races.find("04-30 18:05 * L2  score 12"), std::string::npos) << races;
    EXPECT_NE(races.find("typed `h` for `g`: 1 time"), std::string::npos) << races;
    // r was typed only in the session, for t, so finding it here would mean that the two programs'
    // keys were mixed.
    EXPECT_EQ(races.find("`r`"), std::string::npos) << "keyhaven's keys stay in its report";

    const auto [session_status, sessions] = printed(Program::keyhaven, ReportFormat::json);
    EXPECT_EQ(session_status, 0);
    EXPECT_NE(sessions.find("\"words_per_minute\": 21.5, \"accuracy\": 90"), std::string::npos)
        << sessions;
    EXPECT_NE(sessions.find("\"typed\": {\"text\": \"r\", \"code\": 114}, \"times\": 1"),
              std::string::npos)
        << sessions;
}

// The layout of --layout wins over the system's, which wins over US; the
// keys and fingers are those of the layout drawn.
TEST_F(ReportPrintTest, TheKeyboardIsTheOptionsElseTheSystemsElseUs) {
    // y is recorded because the three layouts put it under different fingers: on dvorak it falls
    // to the index finger that rests on u, on the German layout to the little finger on a, on the
    // US layout to the index finger on j.
    progress::SessionRecord session;
    session.time = {2024, 4, 30, 19, 0, 0, 0};
    session.keystrokes = 10;
    session.keys.came_up('y');
    session.keys.typed_wrong('y', 'x');
    write_record(options(), session);
    const fs::path german = options().file.parent_path() / "keyboard";
    // Written in the form of the system's file but into the fixture's directory, so the machine's
    // own keyboard setting plays no part. The expected line names /etc/default/keyboard all the
    // same.
    std::ofstream(german) << "XKBMODEL=\"pc105\"\nXKBLAYOUT=\"de\"\nXKBVARIANT=\"\"\n";
    // The first row has both an option and a German file, which shows the option winning. "none"
    // names a file that does not exist and the last row gives an empty path; both must end at US.
    const struct {
        const char* label;
        std::optional<keyboard::Layout> option;
        fs::path file;
        std::string line;
        std::string finger;  // of y, as the JSON names it
    } cases[] = {
        {"option", keyboard::Layout::dvorak, german, "Keyboard: dvorak (from --layout)\n",
         "u-finger"},
        {"system", std::nullopt, german,
         "Keyboard: de (the system's keyboard, /etc/default/keyboard)\n", "a-finger"},
        {"no file", std::nullopt, german.parent_path() / "none", "Keyboard: us (the default)\n",
         "j-finger"},
        {"no seam", std::nullopt, {}, "Keyboard: us (the default)\n", "j-finger"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        const auto [status, text] =
            printed(Program::keyhaven, ReportFormat::text, row.option, row.file);
        EXPECT_EQ(status, 0);
        // The leading newline ties the match to the start of a line.
        EXPECT_NE(text.find("\n" + row.line), std::string::npos) << text;
        const std::string json =
            printed(Program::keyhaven, ReportFormat::json, row.option, row.file).second;
        EXPECT_NE(json.find("{\"key\": {\"text\": \"y\", \"code\": 121}, \"finger\": \"" +
                            row.finger + "\""),
                  std::string::npos)
            << json;
    }
}

TEST_F(ReportPrintTest, AnOutputThatCannotBeWrittenIsStatusOne) {
    // Writes to /dev/full fail for want of space. With stdio's buffering a short text fails only
    // when it is flushed, so status 1 also depends on the flush being checked before the function
    // returns.
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) {
        GTEST_SKIP() << "this machine has no /dev/full";
    }
    ReportSetting setting;
    setting.store = options();
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(print_progress_report(Program::quilldrift, ReportFormat::text, setting, full, errors),
              1);
    // Only that something was reported is checked, not its wording.
    EXPECT_GT(std::ftell(errors), 0);
    std::fclose(full);
    std::fclose(errors);
}

}  // namespace
}  // namespace progress
