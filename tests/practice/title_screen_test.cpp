// The title screen, the go-on prompt and the way to the closing screen.
#include <gtest/gtest.h>

#include "practice_fixture.h"

namespace practice {
namespace {

using console::blinking_reverse_colours;
using console::normal_colours;
using console::reverse_colours;

// Three one-byte characters, so the glyph fills three columns wherever it is drawn: 5 to 7 in the
// key help line, 37 to 39 in the prompt.
const std::string glyph = "\x11\xc4\xd9";

class TitleScreenTest : public PracticeTest {
  protected:
    // Runs before each test, so a test only has to queue its keys.
    void SetUp() override { write_practice_file("one line\r\n"); }
};

TEST_F(TitleScreenTest, TitleRowAndInstructions) {
    // With no key queued the practice cannot come to its end: the run returns false and the screen
    // stays as last drawn, ready to be checked.
    EXPECT_FALSE(run_from());
    // 9 characters, 28 dashes and 42 characters make 79, the width of the reversed bar checked
    // below; column 80 keeps the normal colours.
    EXPECT_EQ(row(1),
              "KEYHAVEN " + std::string(28, '-') + " Program to help you practice touch-typing");
    EXPECT_TRUE(all_in(1, 1, 79, reverse_colours));
    EXPECT_EQ(colour_at(1, 80), normal_colours);
    EXPECT_EQ(row(4),
              "     This program  will display  on the screen  lines of text  for you to type.");
    EXPECT_EQ(row(5),
              "You can't correct mistakes  as you go along,  because that won't help you learn");
    EXPECT_EQ(row(6),
              "how not to make them  in the first place.  Just do the best you can, and as you");
    EXPECT_EQ(row(7),
              "continue  you will find yourself  making fewer and  fewer errors.  And remember");
    EXPECT_EQ(row(8),
              "that when you are just learning to type, accuracy is more important than speed.");
    EXPECT_TRUE(all_in(4, 1, 80, normal_colours));
    EXPECT_EQ(row(25), "");
    EXPECT_FALSE(console.screen().cursor().visible);
}

TEST_F(TitleScreenTest, KeyHelpLineWithKeyNamesReversed) {
    EXPECT_FALSE(run_from());
    EXPECT_EQ(text_at(20, 1, 16), "Hit " + glyph + " to go on");
    EXPECT_EQ(text_at(20, 30, 22), "Hit F1 to Halt/Restart");
    EXPECT_EQ(text_at(20, 65, 15), "Hit ESC to stop");
    // Each key name starts four columns after its "Hit ": 1 + 4 = 5 for the glyph, 30 + 4 = 34 for
    // F1, 65 + 4 = 69 for ESC. Moving a text moves these ranges too.
    EXPECT_TRUE(all_in(20, 1, 4, normal_colours));
    EXPECT_TRUE(all_in(20, 5, 7, reverse_colours));
    EXPECT_TRUE(all_in(20, 8, 33, normal_colours));
    EXPECT_TRUE(all_in(20, 34, 35, reverse_colours));
    EXPECT_TRUE(all_in(20, 36, 68, normal_colours));
    EXPECT_TRUE(all_in(20, 69, 71, reverse_colours));
    EXPECT_TRUE(all_in(20, 72, 80, normal_colours));
}

TEST_F(TitleScreenTest, StatisticsPanelWithClockAndDate) {
    // Set before the run, because the panel reads the clock while it is drawn. One-digit values
    // show the leading zeros, and differing month and day show that the month comes first.
    backend.set_local_time({2026, 3, 7, 9, 5, 4, 0});
    EXPECT_FALSE(run_from());
    // The accuracy starts at 100.00 without being computed; an Enter in the typing loop replaces
    // it.
    EXPECT_EQ(row(22), "Keystrokes     0                    09:05:04" + std::string(14, ' ') +
                           "Accuracy     100.00 %");
    EXPECT_EQ(row(23), "Errors         0                   03-07-2026" + std::string(13, ' ') +
                           "Words/Minute   0.00");
    EXPECT_TRUE(all_in(22, 1, 79, reverse_colours));
    EXPECT_TRUE(all_in(23, 1, 79, reverse_colours));
}

TEST_F(TitleScreenTest, GoOnPromptOnRow13WithBlinkingGlyph) {
    EXPECT_FALSE(run_from());
    EXPECT_EQ(row(13), std::string(32, ' ') + "Hit " + glyph + " to go on");
    EXPECT_TRUE(all_in(13, 33, 36, normal_colours));
    // Here the glyph blinks, while the same glyph on row 20 is plain reverse.
    EXPECT_TRUE(all_in(13, 37, 39, blinking_reverse_colours));
    EXPECT_TRUE(all_in(13, 40, 48, normal_colours));
    EXPECT_EQ(row(9), "");
    EXPECT_EQ(row(12), "");
}

// Only Enter leaves the prompt; printable, ignored and function keys stay.
TEST_F(TitleScreenTest, OnlyEnterLeavesThePrompt) {
    type("x ");
    press('\b'_key);
    press(console::keys::function_key(2));
    EXPECT_FALSE(run_from());
    EXPECT_EQ(text_at(13, 33, 4), "Hit ");
    // Queued only after the first run, which has to show the prompt still standing after the other
    // keys. The second run then takes up at the prompt.
    press(enter);
    EXPECT_FALSE(run_from(PracticeScreen::go_on_prompt));
    EXPECT_EQ(row(13), "");
    EXPECT_EQ(row(12), std::string(20, ' ') + "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:");
    // The switch goes on once the prompt is left, and from then on F1 can halt.
    EXPECT_EQ(values.halt_switch, HaltSwitch::on);
}

// The halt switch is still off at the prompt.
TEST_F(TitleScreenTest, F1AtThePromptDoesNothing) {
    press(f1);
    EXPECT_FALSE(run_from());
    // Column 34 holds the F of F1 in the key help line.
    EXPECT_EQ(colour_at(20, 34), reverse_colours);
    EXPECT_EQ(text_at(13, 33, 4), "Hit ");
}

TEST_F(TitleScreenTest, EscapeAtThePromptShowsTheClosingScreenWithTheFirstPanel) {
    press(escape);
    EXPECT_FALSE(run_from());
    EXPECT_EQ(text_at(4, 6, 29), "Thank you for using KEYHAVEN.");
    EXPECT_EQ(text_at(22, 1, 16), "Keystrokes     0");
    EXPECT_EQ(text_at(22, 59, 21), "Accuracy     100.00 %");
    EXPECT_EQ(text_at(23, 1, 16), "Errors         0");
    EXPECT_EQ(text_at(23, 59, 21), "Words/Minute   0.00  ");
    // SetUp wrote a file, but ESC leaves the prompt before the practice takes one up.
    EXPECT_FALSE(values.practice_file.has_value());
    EXPECT_EQ(values.halt_switch, HaltSwitch::off);
}

}  // namespace
}  // namespace practice
