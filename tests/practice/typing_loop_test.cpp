// The typing loop: echo, totals, the word count and the statistics panel.
#include <gtest/gtest.h>

#include "practice/statistics.h"
#include "practice_fixture.h"

namespace practice {
namespace {

using namespace std::chrono_literals;
using console::blinking_reverse_colours;
using console::bright_colours;

class TypingLoopTest : public PracticeTest {
  protected:
    // Practice of the given file with `keys` typed at once, or `delay`
    // apart.
    void practise(std::string_view file, std::string_view keys,
                  std::chrono::milliseconds delay = {}) {
        write_practice_file(file);
        press(enter);
        type(keys, delay);
        EXPECT_FALSE(run_from());
    }
};

TEST_F(TypingLoopTest, LineIsCentredOnColumn41WithTheMarkerUnderIt) {
    struct Case {
        std::string line;
        int first_column;
    };
    for (const Case& c : {Case{"a", 41}, Case{"ab cd", 39}, Case{std::string(40, 'x'), 21},
                          Case{std::string(41, 'x'), 21}, Case{std::string(78, 'x'), 2}}) {
        SCOPED_TRACE(c.line.size());
        PracticeSession session;
        session.write_practice_file(c.line + "\r\n");
        session.press(enter);
        EXPECT_FALSE(session.run_from());
        EXPECT_EQ(session.text_at(14, c.first_column, c.line.size()), c.line);
        EXPECT_EQ(session.cell(14, c.first_column - 1).character, ' ');
        EXPECT_TRUE(session.all_in(14, c.first_column,
                                   c.first_column + static_cast<int>(c.line.size()) - 1,
                                   bright_colours));
        EXPECT_EQ(session.text_at(16, c.first_column, 2), "_ ");
        EXPECT_EQ(session.colour_at(16, c.first_column), bright_colours);
    }
}

// "ab cd" from column 39: right "a", wrong "x" for "b", right blank, wrong
// blank for "c".
TEST_F(TypingLoopTest, RightKeysBrightWrongKeysBlinkingWithABeep) {
    practise("ab cd\r\n", "ax  ");
    EXPECT_EQ(text_at(16, 39, 5), "ax  _");
    EXPECT_EQ(colour_at(16, 39), bright_colours);
    EXPECT_EQ(colour_at(16, 40), blinking_reverse_colours);
    EXPECT_EQ(colour_at(16, 41), bright_colours);
    EXPECT_EQ(colour_at(16, 42), blinking_reverse_colours);
    EXPECT_EQ(colour_at(16, 43), bright_colours);
    EXPECT_EQ(text_at(22, 1, 16), "Keystrokes     4");
    EXPECT_EQ(text_at(23, 1, 16), "Errors         2");
    EXPECT_EQ(beeps(), 2u);
    // The beeps are queued in the background: typing is not held up.
    EXPECT_LT(backend.elapsed(), 10ms);
    // Accuracy and words per minute wait for Enter.
    EXPECT_EQ(text_at(22, 72, 6), "100.00");
}

// The screen is shown before each sound is queued: by then the error
// total already counts the wrong key that the beep is for.
TEST_F(TypingLoopTest, ErrorTotalIsWrittenBeforeTheBeep) {
    std::vector<std::pair<std::size_t, std::string>> shown;  // beeps so far, error field
    backend.on_present = [&](const console::Screen& screen) {
        shown.emplace_back(beeps(), screen.row_text(23).substr(10, 6));
    };
    practise("abc\r\n", "xbz");
    ASSERT_EQ(beeps(), 2u);
    for (const auto& [beep, errors] : {std::pair{1u, "     1"}, {2u, "     2"}}) {
        SCOPED_TRACE(beep);
        std::string field_at_beep;
        for (const auto& [before, field] : shown) {
            if (before == beep - 1) {
                field_at_beep = field;
            }
        }
        EXPECT_EQ(field_at_beep, errors);
    }
}

TEST_F(TypingLoopTest, CaseCounts) {
    practise("Ab\r\n", "aB");
    EXPECT_EQ(values.error_total, 2);
}

// Typed slower than the beeps play, so that each wrong key is heard.
TEST_F(TypingLoopTest, KeysPastTheEndAreErrors) {
    practise("ab\r\n", "abxyz", 250ms);
    EXPECT_EQ(text_at(16, 40, 6), "abxyz_");
    EXPECT_TRUE(all_in(16, 42, 44, blinking_reverse_colours));
    EXPECT_EQ(values.keystroke_total, 5);
    EXPECT_EQ(values.error_total, 3);
    EXPECT_EQ(beeps(), 3u);
    EXPECT_EQ(values.word_total, 1);
}

// 10,000 wrong keys pasted in lines of 78: a beep sounds and one waits
// while the paste goes on, and the beeping stops soon after it ends.
TEST_F(TypingLoopTest, BeepingStopsSoonAfterAFloodOfWrongKeys) {
    std::string flood;
    while (flood.size() < 10000) {
        flood += std::string(78, 'x') + "\r";
    }
    practise(std::string(78, 'a') + "\r\n", flood);
    EXPECT_GT(values.error_total, 9000);
    console::SteadyTime end{};
    for (const auto& sound : backend.played()) {
        end = std::max(end, sound.queued_at) +
              std::chrono::duration_cast<std::chrono::nanoseconds>(sound.tone.length());
    }
    EXPECT_LE(end - backend.steady_now(), 440ms);
    EXPECT_GT(end - backend.steady_now(), 0ms);
}

// "ab" starts at column 40: keys 1 to 40 are echoed in columns 40 to 79,
// then the marker stands at column 80 and further keys are ignored.
TEST_F(TypingLoopTest, KeysOnceTheMarkerStandsAtColumn80AreIgnored) {
    practise("ab\r\n", std::string(45, 'x'));
    EXPECT_EQ(values.keystroke_total, 40);
    EXPECT_EQ(cell(16, 79).character, 'x');
    EXPECT_EQ(cell(16, 80).character, '_');
    EXPECT_EQ(text_at(23, 1, 16), "Errors        40");
}

// Regression: a line of 80 characters or more was cut to 79 and drawn from
// column 2; it is cut to 80 and stands whole from column 1. Its last
// character takes no key: the keys stop with the marker in column 80.
TEST_F(TypingLoopTest, LongLineIsCutTo80CharactersFromColumnOne) {
    for (const std::string& line : {std::string(79, 'a') + "b", std::string(79, 'a') + "bcd"}) {
        SCOPED_TRACE(line.size());
        PracticeSession session;
        session.write_practice_file(line + "\r\n");
        session.press(enter);
        session.type(std::string(81, 'a'));
        EXPECT_FALSE(session.run_from());
        EXPECT_EQ(session.row(14), std::string(79, 'a') + "b");
        EXPECT_EQ(session.row(15), "");
        EXPECT_EQ(session.row(16), std::string(79, 'a') + "_");
        EXPECT_EQ(session.values.keystroke_total, 79);
    }
}

// A line of 79 characters ends in column 80, and so does the marker once
// the keys reach it; the next line, and the closing screen, leave nothing
// of them there.
TEST_F(TypingLoopTest, NothingIsLeftInColumn80) {
    struct Case {
        const char* name;
        std::string first_line;
        std::string keys;  // typed on the first line before Enter or ESC
    };
    const Case cases[] = {
        {"line of 79 characters", std::string(79, 'a'), ""},
        {"line of 79 characters typed to column 80", std::string(79, 'a'), std::string(79, 'a')},
        {"marker at column 80", "ab", std::string(40, 'x')},
    };
    for (const Case& c : cases) {
        for (const bool closing : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (closing ? ", closing screen" : ", next line"));
            PracticeSession session;
            session.write_practice_file(c.first_line + "\r\nab\r\n");
            session.press(enter);
            session.type(c.keys);
            session.press(closing ? escape : enter);
            EXPECT_FALSE(session.run_from());
            EXPECT_EQ(session.cell(14, 80).character, ' ');
            EXPECT_EQ(session.cell(16, 80).character, ' ');
            if (closing) {
                EXPECT_EQ(session.colour_at(14, 80), console::normal_colours);
                EXPECT_EQ(session.colour_at(16, 80), console::normal_colours);
            } else {
                EXPECT_EQ(session.text_at(14, 40, 2), "ab");
            }
        }
    }
}

TEST_F(TypingLoopTest, EnterOnTheFirstKeyShowsTheNextLineAndCountsNothing) {
    practise("first\r\nsecond\r\n", "\r");
    EXPECT_EQ(row(14), std::string(37, ' ') + "second");
    EXPECT_EQ(row(16), std::string(37, ' ') + "_");
    EXPECT_EQ(values.keystroke_total, 0);
    EXPECT_EQ(text_at(22, 1, 16), "Keystrokes     0");
    // The accuracy has not been computed yet, so its 0 is written.
    EXPECT_EQ(text_at(22, 72, 6), "  0.00");
    EXPECT_EQ(text_at(23, 72, 6), "  0.00");
}

TEST_F(TypingLoopTest, EnterDropsTheRestOfTheLine) {
    practise("first\r\nsecond\r\n", "fi\r");
    EXPECT_EQ(values.keystroke_total, 2);
    EXPECT_EQ(text_at(14, 38, 6), "second");
}

// A word is counted at the key on its first letter or digit, right or
// wrong; apostrophes and points split words, accented letters do not.
TEST_F(TypingLoopTest, WordCount) {
    struct Case {
        std::string_view line;
        std::string_view typed;
        float words;
    };
    for (const Case& c :
         {Case{"can't", "can't", 2}, Case{"3.14", "3.14", 2}, Case{"can't 3.14", "xxxxxxxxxx", 4},
          Case{"a  b", "a  b", 2}, Case{"hello world", "hel", 1}, Case{"hello world", "hello ", 1},
          Case{"hello world", "hello w", 2}, Case{"ab", "abcd", 1}, Case{"--", "--", 0},
          // Regression: accented letters of the PC character set split words
          // in two; now they belong to them, and the pound sign still ends
          // one. Octal: 224 is ö (Köln),
          // 201 and 341 are ü and ß (Grüße), 207 is ç, 234 is £.
          Case{"K\224ln", "xxxx", 1}, Case{"Gr\201\341e aus", "xxxxxxxxx", 2},
          Case{"\207a va", "xxxxxx", 2}, Case{"\2345", "xx", 1}}) {
        SCOPED_TRACE(std::string(c.line) + " / " + std::string(c.typed));
        PracticeSession session;
        session.write_practice_file(std::string(c.line) + "\r\n");
        session.press(enter);
        session.type(c.typed);
        EXPECT_FALSE(session.run_from());
        EXPECT_EQ(session.values.word_total, c.words);
    }
}

TEST_F(TypingLoopTest, WordsContinueOnTheNextLine) {
    practise("ab\r\ncd\r\n", "ab\rc");
    EXPECT_EQ(values.word_total, 2);
}

TEST_F(TypingLoopTest, ControlCharacterInALineIsDrawnAndCountsAsAnError) {
    practise("a\tb\r\n", "axb");
    EXPECT_EQ(cell(14, 41).character, '\t');
    EXPECT_EQ(values.error_total, 1);
}

// A practice file in UTF-8 shows its accented letters in the PC character
// set, and the same letters typed at a UTF-8 terminal are compared with
// them exactly: a plain letter or the other case is an error, echoed as
// typed.
TEST_F(TypingLoopTest, AccentedLettersOfAUtf8FileAreTypedRight) {
    struct Case {
        const char* name;
        std::string line;   // in the file, UTF-8
        std::string typed;  // at the terminal, UTF-8
        std::string shown;  // on the typed-line row, in the PC character set
        float errors;
    };
    const Case cases[] = {
        {"German, right", "Grüße aus Köln", "Grüße aus Köln",
         "Gr\x81\xe1"
         "e aus K\x94ln_",
         0},
        {"French, right", "Ça fait déjà l'été", "Ça fait déjà l'été",
         "\x80"
         "a fait d\x82j\x85 l'\x82t\x82_",
         0},
        {"German, plain letters", "Grüße aus Köln", "Grube aus Koln", "Grube aus Koln_", 3},
        {"French, a capital for a small letter", "déjà", "dÉjà", "d\x90j\x85_", 1},
        {"French, a small letter for a capital", "Ça", "ça",
         "\x87"
         "a_",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PracticeSession session;
        session.write_practice_file(c.line + "\n");
        session.press(enter);
        session.backend.type_utf8(c.typed);
        EXPECT_FALSE(session.run_from());
        const int first = 41 - static_cast<int>(c.shown.size() - 1) / 2;
        EXPECT_EQ(session.text_at(16, first, c.shown.size()), c.shown);
        EXPECT_EQ(session.values.keystroke_total, static_cast<float>(c.shown.size() - 1));
        EXPECT_EQ(session.values.error_total, c.errors);
    }
}

TEST_F(TypingLoopTest, EscapeKeepsTheTotalsOfTheUnfinishedLine) {
    write_practice_file("abc\r\n");
    press(enter);
    type("ax\r");
    type("ax");
    press(escape);
    EXPECT_FALSE(run_from());
    EXPECT_EQ(text_at(22, 1, 16), "Keystrokes     4");
    EXPECT_EQ(text_at(23, 1, 16), "Errors         2");
    EXPECT_EQ(text_at(22, 72, 6), " 50.00");
}

// The statistics update at Enter, through the panel's number fields.
class StatisticsPanelTest : public TypingLoopTest {
  protected:
    // A line of 17 one-letter words, typed and ended with Enter one second
    // into practice.
    void type_seventeen_words_in_a_second() {
        std::string line;
        for (int word = 0; word < 17; ++word) {
            line += "a ";
        }
        write_practice_file(line + "\r\n");
        press(enter);
        type(line);
        press(enter, 1s);
    }
};

TEST_F(StatisticsPanelTest, AccuracyWithTwoDecimals) {
    practise("abc\r\n", "abx\r");
    EXPECT_EQ(text_at(22, 59, 21), "Accuracy      66.67 %");
}

TEST_F(StatisticsPanelTest, KeystrokeTotalWithThousandsSeparator) {
    values.keystroke_total = 1233;
    values.error_total = 999;
    practise("ab\r\n", "x");
    EXPECT_EQ(text_at(22, 1, 16), "Keystrokes 1,234");
    EXPECT_EQ(text_at(23, 1, 16), "Errors     1,000");
}

// 17 words in one second: 1020 words per minute, past the field.
TEST_F(StatisticsPanelTest, WordsPerMinuteTooWideForTheField) {
    type_seventeen_words_in_a_second();
    EXPECT_FALSE(run_from());
    EXPECT_EQ(text_at(23, 59, 21), "Words/Minute %1020.00");
}

// Regression: after "%1020.00" in columns 72 to 79, 17.00 was written over
// columns 72 to 77 only and the row read "17.0000".
TEST_F(StatisticsPanelTest, NarrowerValueClearsWhatAWiderOneLeft) {
    type_seventeen_words_in_a_second();
    press(enter, 59s);  // a minute of typing time for the 17 words
    EXPECT_FALSE(run_from());
    EXPECT_EQ(text_at(23, 59, 21), "Words/Minute  17.00  ");
    EXPECT_EQ(colour_at(23, 79), console::reverse_colours);
}

// The first Enter in the second practice started keeps the previous 0.
TEST_F(StatisticsPanelTest, WordsPerMinuteAtNoTypingTimeKeepsThePreviousValue) {
    practise("ab\r\n", "ab\r");
    EXPECT_EQ(values.words_per_minute, 0);
    EXPECT_EQ(text_at(23, 72, 6), "  0.00");
    EXPECT_EQ(text_at(22, 72, 6), "100.00");
}

TEST_F(StatisticsPanelTest, DateIsWrittenAgainAtEnter) {
    backend.set_local_time({2026, 12, 31, 23, 59, 59, 0});
    write_practice_file("ab\r\n");
    press(enter);
    press(enter, 2s);
    EXPECT_FALSE(run_from());
    EXPECT_EQ(text_at(23, 36, 10), "01-01-2027");
}

TEST(Statistics, RatesKeepThePreviousValueWhenThereIsNothingToDivideBy) {
    EXPECT_EQ(accuracy_of(0, 0, 42), 42);
    EXPECT_EQ(accuracy_of(4, 1, 0), 75);
    EXPECT_EQ(words_per_minute(5, 0, 7), 7);
    EXPECT_EQ(words_per_minute(5, 30, 7), 10);
}

}  // namespace
}  // namespace practice
