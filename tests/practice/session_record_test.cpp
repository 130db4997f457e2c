// The record of a practice session: every compared key tallied, the
// session recorded once by the closing screen, and the lines finished
// until the last Enter left for an end by a signal.
#include "practice/session_record.h"

#include <gtest/gtest.h>

#include <csignal>

#include "console/error_stop.h"
#include "practice_fixture.h"

namespace practice {
namespace {

using namespace std::chrono_literals;
using progress::KeyTally;

class SessionRecordTest : public PracticeTest {
  protected:
    const std::vector<progress::SessionRecord>& sessions() { return progress_log.sessions(); }

    // "sad" typed as "sbd" and Enter, a second apart, then "fxnz" on "fun":
    // "x" for "u", and "z" past the end of the line.
    void type_two_lines() {
        write_practice_file("sad\r\nfun\r\n");
        press(enter);
        type("sbd", 1000ms);
        press(enter, 1000ms);
        type("fxnz", 1000ms);
    }

    // The keys of those two lines, or of the first alone. Each key typed
    // right keeps its time since the keystroke before it, the first of each
    // line since the Enter before it.
    static KeyTally keys_of_the_lines(int lines) {
        KeyTally keys;
        for (const char character : std::string_view("sad")) {
            keys.came_up(static_cast<unsigned char>(character));
        }
        keys.typed_right('s');
        keys.typed_wrong('a', 'b');
        keys.typed_right('d');
        keys.time_to_type('s', 1000ms);
        keys.time_to_type('d', 1000ms);
        if (lines == 2) {
            for (const char character : std::string_view("fun")) {
                keys.came_up(static_cast<unsigned char>(character));
            }
            keys.typed_right('f');
            keys.typed_wrong('u', 'x');
            keys.typed_right('n');
            keys.typed_wrong(std::nullopt, 'z');
            keys.time_to_type('f', 1000ms);
            keys.time_to_type('n', 1000ms);
        }
        return keys;
    }
};

// The totals count the unfinished line; accuracy, words per minute and the
// typing time are those of the Enter, as the panel shows them. ESC draws
// the closing screen again without a second record.
TEST_F(SessionRecordTest, ClosingScreenRecordsThePanelsFiguresOnce) {
    type_two_lines();
    press(escape, 1000ms);
    press(escape, 1000ms);
    press(enter, 1000ms);
    ASSERT_TRUE(run_from());
    ASSERT_EQ(sessions().size(), 1u);
    const progress::SessionRecord& session = sessions().front();
    EXPECT_EQ(session.keystrokes, 7);
    EXPECT_EQ(session.errors, 3);
    EXPECT_FLOAT_EQ(session.accuracy, 200.0f / 3);
    EXPECT_EQ(session.typing_seconds, 4);
    EXPECT_FLOAT_EQ(session.words_per_minute, 15);  // one word in 4 seconds
    EXPECT_EQ(text_at(2, 72, 6), " 15.00");         // the panel, scrolled to the top
    EXPECT_EQ(session.practice_file, (backend.root() / "keyhaven.fil").string());
    EXPECT_EQ(progress::record_time_text(session.time), "2026-12-22T10:00:09");
    EXPECT_EQ(session.keys, keys_of_the_lines(2));
    EXPECT_FALSE(progress_log.interruption_record());
}

// Every keystroke starts the next key's time: the two F1 of a halt and a
// key the reader drops as well. A pause of more than 12 s keeps no time.
// The practice is the same on every layout; the record notes the one the
// learner named, on the closing screen and for an end by a signal alike.
TEST_F(SessionRecordTest, TheRecordNotesTheLayoutTheSessionWasTypedOn) {
    values.layout = keyboard::Layout::colemak;
    type_two_lines();
    backend.at(7500ms, [] { throw console::ProgramInterrupted(SIGTERM); });
    EXPECT_THROW(run_from(), console::ProgramInterrupted);
    ASSERT_TRUE(progress_log.interruption_record());
    EXPECT_EQ(progress_log.interruption_record()->layout, keyboard::Layout::colemak);

    PracticeSession closed;
    closed.values.layout = keyboard::Layout::de;
    closed.write_practice_file("sad\r\n");
    closed.press(enter);
    closed.type("sbd", 1000ms);
    closed.press(enter, 1000ms);
    closed.press(escape, 1000ms);
    closed.press(enter, 1000ms);
    ASSERT_TRUE(closed.run_from());
    ASSERT_EQ(closed.progress_log.sessions().size(), 1u);
    EXPECT_EQ(closed.progress_log.sessions()[0].layout, keyboard::Layout::de);
    EXPECT_EQ(closed.progress_log.sessions()[0].keys, keys_of_the_lines(1));
}

TEST_F(SessionRecordTest, EachKeyTypedRightIsTimedFromTheKeystrokeBeforeIt) {
    write_practice_file("abcd\r\n");
    press(enter);
    type("a", 300ms);
    press(f1, 2000ms);
    press(f1, 5000ms);
    type("b", 400ms);
    press(console::keys::backspace, 100ms);
    type("c", 250ms);
    type("d", 12'001ms);
    press(escape, 100ms);
    press(enter, 100ms);
    ASSERT_TRUE(run_from());
    ASSERT_EQ(sessions().size(), 1u);
    KeyTally expected;
    for (const char character : std::string_view("abcd")) {
        expected.came_up(static_cast<unsigned char>(character));
        expected.typed_right(static_cast<unsigned char>(character));
    }
    expected.time_to_type('a', 300ms);
    expected.time_to_type('b', 400ms);
    expected.time_to_type('c', 250ms);
    EXPECT_EQ(sessions().front().keys, expected);
}

TEST_F(SessionRecordTest, SessionWithoutKeystrokesIsNotRecorded) {
    const struct {
        const char* name;
        std::vector<console::Key> keys;
    } cases[] = {
        {"ESC at the go-on prompt", {escape, enter}},
        {"Enter on every line, then ESC", {enter, enter, enter, escape, enter}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PracticeSession session;
        session.write_practice_file("sad\r\nfun\r\n");
        for (const console::Key key : c.keys) {
            session.press(key, 100ms);
        }
        ASSERT_TRUE(session.run_from());
        EXPECT_TRUE(session.progress_log.sessions().empty());
        EXPECT_FALSE(session.progress_log.failure());
    }
}

// A signal ends the program from any wait: what it leaves to record is the
// session as it stood at the last Enter, and only until the closing screen
// has recorded the session itself.
TEST_F(SessionRecordTest, SignalLeavesTheLinesFinishedUntilTheLastEnter) {
    type_two_lines();
    backend.at(7500ms, [] { throw console::ProgramInterrupted(SIGTERM); });
    EXPECT_THROW(run_from(), console::ProgramInterrupted);
    EXPECT_TRUE(sessions().empty()) << "recorded while the program ran";
    const auto& left = progress_log.interruption_record();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->keystrokes, 3);
    EXPECT_EQ(left->errors, 1);
    EXPECT_FLOAT_EQ(left->accuracy, 200.0f / 3);
    EXPECT_EQ(left->typing_seconds, 4);
    EXPECT_EQ(progress::record_time_text(left->time), "2026-12-22T10:00:04");
    EXPECT_EQ(left->keys, keys_of_the_lines(1));
}

TEST_F(SessionRecordTest, SignalOnTheClosingScreenLeavesNothingMoreToRecord) {
    type_two_lines();
    press(escape, 1000ms);
    press('q'_key, 5000ms);  // still to come when the signal ends the program
    backend.at(10s, [] { throw console::ProgramInterrupted(SIGINT); });
    EXPECT_THROW(run_from(), console::ProgramInterrupted);
    EXPECT_EQ(sessions().size(), 1u);
    EXPECT_FALSE(progress_log.interruption_record());
}

TEST_F(SessionRecordTest, SignalBeforeAnyKeystrokeLeavesNothing) {
    write_practice_file("sad\r\n");
    press(enter);
    press(enter, 1000ms);
    press('q'_key, 5000ms);
    backend.at(5s, [] { throw console::ProgramInterrupted(SIGHUP); });
    EXPECT_THROW(run_from(), console::ProgramInterrupted);
    EXPECT_FALSE(progress_log.interruption_record());
}

// A log that refuses the record leaves every screen as it was.
TEST_F(SessionRecordTest, RefusedRecordLeavesTheScreensAsTheyWere) {
    const auto play = [](PracticeSession& session) {
        std::vector<std::vector<std::string>> screens;
        session.backend.on_present = [&screens](const console::Screen& screen) {
            std::vector<std::string> rows;
            for (int r = 1; r <= 25; ++r) {
                rows.push_back(screen.row_text(r));
            }
            screens.push_back(rows);
        };
        session.write_practice_file("sad\r\n");
        session.press(enter);
        session.type("sbd", 100ms);
        session.press(enter, 100ms);
        session.press(escape, 100ms);
        session.press(enter, 100ms);
        EXPECT_TRUE(session.run_from());
        session.backend.on_present = nullptr;
        return screens;
    };
    PracticeSession kept;
    const auto kept_screens = play(kept);
    PracticeSession refused;
    refused.progress_log.refuse("the database is locked");
    const auto refused_screens = play(refused);

    EXPECT_EQ(kept.progress_log.sessions().size(), 1u);
    EXPECT_TRUE(refused.progress_log.sessions().empty());
    ASSERT_TRUE(refused.progress_log.failure());
    EXPECT_EQ(refused.progress_log.failure()->unsaved_records, 1);
    EXPECT_EQ(kept_screens, refused_screens);
    EXPECT_EQ(kept.backend.elapsed(), refused.backend.elapsed());
}

}  // namespace
}  // namespace practice
