// The key reader: the live clock, the F1 halt and the keys it drops.
#include <gtest/gtest.h>

#include "practice_fixture.h"

namespace practice {
namespace {

using namespace std::chrono_literals;
using console::blinking_reverse_colours;
using console::reverse_colours;

class KeyReaderTest : public PracticeTest {
  protected:
    void SetUp() override { write_practice_file("ab cd\r\nnext line\r\n"); }
};

TEST_F(KeyReaderTest, WhileHaltedOnlyASecondF1Continues) {
    press(enter);
    press(f1);
    press(escape);
    press(enter);
    type("a");
    EXPECT_FALSE(run_from());
    EXPECT_EQ(text_at(20, 34, 2), "F1");
    EXPECT_EQ(colour_at(20, 34), blinking_reverse_colours);
    EXPECT_EQ(colour_at(20, 35), blinking_reverse_colours);
    EXPECT_EQ(text_at(14, 39, 5), "ab cd");
    EXPECT_EQ(values.keystroke_total, 0);
    EXPECT_EQ(values.halt_switch, HaltSwitch::on);
}

TEST_F(KeyReaderTest, SecondF1RestartsAndTypingGoesOn) {
    press(enter);
    press(f1);
    press(escape);
    press(f1);
    type("a");
    EXPECT_FALSE(run_from());
    EXPECT_EQ(colour_at(20, 34), reverse_colours);
    EXPECT_EQ(values.keystroke_total, 1);
    EXPECT_EQ(text_at(16, 39, 2), "a_");
}

// Backspace, Tab, Ctrl-J, the arrows and the other function keys are
// dropped at every waiting point. (Codes above 127 are the typed characters
// of the PC character set, which are taken: see below.)
TEST_F(KeyReaderTest, KeysWithoutAUseAreDropped) {
    press(enter);
    for (const console::Key key :
         {'\b'_key, '\t'_key, '\n'_key, console::keys::extended(console::keys::scan_up),
          console::keys::function_key(2), console::keys::function_key(10),
          console::keys::character(127)}) {
        press(key);
    }
    type("a");
    EXPECT_FALSE(run_from());
    EXPECT_EQ(values.keystroke_total, 1);
    EXPECT_EQ(text_at(16, 39, 2), "a_");
    EXPECT_EQ(values.last_key, 'a'_key);
}

// keyhaven takes the characters of the PC character set typed at a UTF-8
// terminal from its start on, at the go-on prompt as in practice: each is
// returned as its code, as a printable character is.
TEST(KeyReader, TypedPcCharactersAreReturnedAsTheirCodes) {
    struct Case {
        const char* typed;
        int code;
    };
    for (const Case c : {Case{"é", 130}, Case{"Ç", 128}, Case{"ß", 225}, Case{"½", 171},
                         Case{"╚", 200}, Case{"\u00a0", 255}}) {
        SCOPED_TRACE(c.typed);
        PracticeSession session;
        session.write_practice_file("x\r\n");
        session.backend.type_utf8(c.typed);
        session.press(console::keys::enter);
        session.backend.type_utf8(c.typed);
        EXPECT_FALSE(session.run_from());
        EXPECT_EQ(session.backend.typed_characters(), console::TypedCharacters::pc_character_set);
        EXPECT_EQ(session.values.last_key, console::keys::character(c.code));
        EXPECT_EQ(session.cell(16, 41).character, c.code);
        EXPECT_EQ(session.values.keystroke_total, 1);
    }
}

// 30 s, a 5-minute halt, 30 s: one minute of typing for one word.
TEST_F(KeyReaderTest, HaltDoesNotCountInTheTypingTime) {
    press(enter);
    press('a'_key, 30s);
    press(f1);
    press(f1, 300s);
    press(enter, 30s);
    EXPECT_FALSE(run_from());
    EXPECT_EQ(values.word_total, 1);
    EXPECT_EQ(values.words_per_minute, 1);
    EXPECT_EQ(text_at(23, 72, 6), "  1.00");
}

// Practice starts at 23:59:40; the halt runs from 23:59:50 to 00:00:10.
TEST_F(KeyReaderTest, HaltAcrossMidnightMovesTheTimeBaseBy20Seconds) {
    backend.set_local_time({2026, 12, 31, 23, 59, 40, 0});
    press(enter);
    press(f1, 10s);
    press(f1, 20s);
    EXPECT_FALSE(run_from());
    EXPECT_EQ(values.time_base, (ClockTime{24, 0, 0}));
}

// The clock is drawn once a second, not once a poll, during every wait:
// 60 frames in a minute, beside the title's and the prompts' own.
TEST_F(KeyReaderTest, ClockIsRedrawnOnlyWhenItChanges) {
    struct Case {
        const char* name;
        bool in_halt;
    };
    for (const Case c : {Case{"go-on prompt", false}, Case{"halt", true}}) {
        SCOPED_TRACE(c.name);
        PracticeSession session;
        session.write_practice_file("ab\r\n");
        if (c.in_halt) {
            session.press(enter);
            session.press(f1);
            session.press(f1, 60s);
        } else {
            session.press(enter, 60s);
        }
        EXPECT_FALSE(session.run_from());
        EXPECT_EQ(session.text_at(22, 37, 8), "10:01:00");
        EXPECT_GE(session.backend.presents(), 60u);
        EXPECT_LE(session.backend.presents(), 65u);
        EXPECT_LE(session.backend.polls(), 64u);
    }
}

// Regression: every key read the time of day twice, for the clock text
// and for the moment it would next change, though the text shown changes
// only once a second. Keys typed within a second now read it not at all.
TEST_F(KeyReaderTest, KeysWithinASecondLeaveTheClockUnread) {
    backend.set_local_time({2026, 3, 2, 10, 0, 0, 0});
    press(enter);
    const std::string keys = "ab cdab cdab cdab cdab cd";
    type(keys);
    EXPECT_FALSE(run_from());
    ASSERT_EQ(values.keystroke_total, static_cast<float>(keys.size()));
    EXPECT_EQ(text_at(22, 37, 8), "10:00:00");
    // The title's clock and date, and the time base when practice begins.
    EXPECT_LE(backend.clock_readings, 6u);
}

}  // namespace
}  // namespace practice
