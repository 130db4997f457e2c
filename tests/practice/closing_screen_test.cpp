// The closing screen: its layout, its figure, ESC and the end of the
// program that leaves the final statistics on top.
#include <gtest/gtest.h>

#include "practice_fixture.h"

namespace practice {
namespace {

using namespace std::chrono_literals;
using console::blinking_bright_colours;
using console::blinking_reverse_colours;
using console::normal_colours;
using console::reverse_colours;

class ClosingScreenTest : public PracticeTest {
  protected:
    void SetUp() override { write_practice_file("ab cd\r\n"); }

    // ESC during practice after typing `keys` and Enter.
    void close_after(std::string_view keys) {
        press(enter);
        type(keys);
        press(enter, 1s);
        type("x");
        press(escape);
        EXPECT_FALSE(run_from());
    }
};

TEST_F(ClosingScreenTest, FigureAndExitHint) {
    close_after("ab");
    EXPECT_EQ(text_at(7, 64, 9), "  *   *  ");
    EXPECT_EQ(text_at(8, 64, 9), "   \\ /   ");
    EXPECT_EQ(text_at(9, 64, 9), "* -- -- *");
    EXPECT_EQ(text_at(10, 64, 9), "   / \\   ");
    EXPECT_EQ(text_at(11, 64, 9), "  *   *  ");
    for (const auto& [r, column] :
         {std::pair{7, 66}, {7, 70}, {9, 64}, {9, 72}, {11, 66}, {11, 70}}) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(column));
        EXPECT_EQ(colour_at(r, column), blinking_bright_colours);
    }
    EXPECT_TRUE(all_in(9, 66, 70, normal_colours));
    EXPECT_EQ(colour_at(8, 67), normal_colours);
    EXPECT_EQ(row(18).substr(54), "(To return to DOS,");
    EXPECT_EQ(row(19).substr(56), "just hit \x11\xc4\xd9)");
    EXPECT_TRUE(all_in(19, 57, 65, normal_colours));
    EXPECT_TRUE(all_in(19, 66, 68, blinking_reverse_colours));
    EXPECT_EQ(colour_at(19, 69), normal_colours);
    EXPECT_FALSE(console.screen().cursor().visible);
}

// The message keeps to its rows and columns and leaves the figure's and
// the hint's places free.
TEST_F(ClosingScreenTest, MessageKeepsToItsPlaces) {
    close_after("ab");
    EXPECT_EQ(text_at(4, 1, 34), "     Thank you for using KEYHAVEN.");
    EXPECT_NE(cell(5, 1).character, ' ');
    for (const int r : {2, 3, 6, 13, 14, 16, 20, 21}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(row(r), "");
    }
    for (int r = 8; r <= 12; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(text_at(r, 1, 10), std::string(10, ' '));
        EXPECT_NE(cell(r, 11).character, ' ');
    }
    for (int r = 7; r <= 11; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cell(r, 63).character, ' ');
    }
    for (const int r : {15, 17, 18, 19}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(text_at(r, 1, 20), std::string(20, ' '));
        EXPECT_NE(cell(r, 21).character, ' ');
    }
    EXPECT_EQ(cell(18, 54).character, ' ');
    EXPECT_EQ(cell(19, 54).character, ' ');
    EXPECT_TRUE(all_in(4, 1, 63, normal_colours));
}

// The panel stays as the last Enter left it; the keys of the unfinished
// line still count in the totals.
TEST_F(ClosingScreenTest, TitleRowAndPanelStay) {
    close_after("ab");
    EXPECT_EQ(row(1).substr(0, 9), "KEYHAVEN ");
    EXPECT_EQ(text_at(22, 1, 16), "Keystrokes     3");
    EXPECT_EQ(text_at(23, 1, 16), "Errors         1");
    EXPECT_EQ(text_at(22, 72, 6), "100.00");
    EXPECT_EQ(text_at(23, 72, 6), " 60.00");
    EXPECT_TRUE(all_in(22, 1, 79, reverse_colours));
    EXPECT_FALSE(values.practice_file.has_value());
    EXPECT_EQ(values.halt_switch, HaltSwitch::off);
}

TEST_F(ClosingScreenTest, EscapeDrawsTheScreenAgainAndOtherKeysDoNothing) {
    press(escape);
    EXPECT_FALSE(run_from());
    press(f1);
    type("x ");
    press(escape);
    EXPECT_EQ(run_screen(PracticeScreen::closing_screen, console, values),
              PracticeScreen::closing_screen);
    // F1 did not halt: the halt would have drawn a blinking "F1".
    EXPECT_EQ(row(20), "");
    EXPECT_EQ(text_at(4, 6, 29), "Thank you for using KEYHAVEN.");
    press(enter);
    EXPECT_EQ(run_screen(PracticeScreen::closing_screen, console, values),
              PracticeScreen::program_end);
}

// After the program ends the last statistics stand on rows 1 and 2.
TEST_F(ClosingScreenTest, EnterEndsTheProgramWithThePanelOnTop) {
    press(enter);
    type("ab");
    press(enter, 1s);
    press(escape);
    press(enter);
    EXPECT_TRUE(run_from());
    EXPECT_EQ(text_at(1, 1, 16), "Keystrokes     2");
    EXPECT_EQ(text_at(1, 37, 8), "10:00:01");
    EXPECT_EQ(text_at(1, 72, 8), "100.00 %");
    EXPECT_EQ(text_at(2, 1, 16), "Errors         0");
    EXPECT_EQ(text_at(2, 36, 10), "12-22-2026");
    EXPECT_EQ(text_at(2, 72, 6), " 60.00");
    EXPECT_TRUE(all_in(1, 1, 79, reverse_colours));
    EXPECT_TRUE(all_in(2, 1, 79, reverse_colours));
    for (int r = 3; r <= 24; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(row(r), "");
        EXPECT_TRUE(all_in(r, 1, 80, normal_colours));
    }
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.column(), 1);
}

}  // namespace
}  // namespace practice
