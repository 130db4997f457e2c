// The print rules of the text screen.
#include "console/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace console {
namespace {

TEST(Screen, ItemThatDoesNotFitStartsOnTheNextRow) {
    Screen screen;
    screen.locate(3, 75);
    screen.write("abcdefgh");
    EXPECT_EQ(screen.row_text(3).substr(74), std::string(6, ' '));
    EXPECT_EQ(screen.row_text(4).substr(0, 8), "abcdefgh");
    EXPECT_EQ(screen.column(), 9);
}

TEST(Screen, LongItemInColumnOneWrapsWithoutAnEmptyRow) {
    Screen screen;
    screen.locate(2, 1);
    screen.write(std::string(85, 'x'));
    EXPECT_EQ(screen.row_text(2), std::string(80, 'x'));
    EXPECT_EQ(screen.row_text(3).substr(0, 6), "xxxxx ");
}

TEST(Screen, FullRowThenLineEndLeavesAnEmptyRow) {
    Screen screen;
    screen.locate(5, 1);
    screen.write(std::string(80, '='));
    EXPECT_EQ(screen.row(), 6);
    screen.line_end();
    screen.write("next");
    EXPECT_EQ(screen.row_text(6), std::string(80, ' '));
    EXPECT_EQ(screen.row_text(7).substr(0, 4), "next");
}

TEST(Screen, LineEndOnRows24And25ScrollsRowsOneTo24Only) {
    for (const int row : {24, 25}) {
        SCOPED_TRACE(row);
        Screen screen;
        screen.locate(1, 1);
        screen.write("top");
        screen.locate(2, 1);
        screen.write("second");
        screen.locate(25, 1);
        screen.write("F1 keys");
        screen.locate(row, 10);
        screen.line_end();
        EXPECT_EQ(screen.row_text(1).substr(0, 6), "second");
        EXPECT_EQ(screen.row_text(24), std::string(80, ' '));
        EXPECT_EQ(screen.row_text(25).substr(0, 7), "F1 keys");
        EXPECT_EQ(screen.row(), 24);
        EXPECT_EQ(screen.column(), 1);
    }
}

// The wrap after the last column is a line end, so on rows 24 and 25 it
// scrolls rows 1 to 24 at once: a character written in column 80 of row 24
// goes up to row 23 with them, one in column 80 of row 25 stays put.
TEST(Screen, LastColumnOfRows24And25WrapsAndScrollsAtOnce) {
    const struct {
        int row;
        int width;
        int character_row;  // where the character stands afterwards
        int marker_row;     // where the text of row 2 stands afterwards
    } cases[] = {
        {24, 80, 23, 1}, {25, 80, 25, 1}, {24, 40, 23, 1},
        {25, 40, 25, 1}, {23, 80, 23, 2},  // no scroll: the cursor just goes down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " at width " + std::to_string(c.width));
        Screen screen;
        screen.set_width(c.width);
        screen.locate(2, 1);
        screen.write("marker");
        screen.locate(c.row, c.width);
        screen.write("Z");
        EXPECT_EQ(screen.cell(c.character_row, c.width).character, 'Z');
        EXPECT_EQ(screen.row_text(c.marker_row).substr(0, 6), "marker");
        EXPECT_EQ(screen.row(), std::min(c.row + 1, 24));
        EXPECT_EQ(screen.column(), 1);
    }
}

// An item too long for the rest of row 25 starts on a new row: the line end
// scrolls, and the item is written on row 24 below the rows that moved up.
TEST(Screen, ItemThatDoesNotFitOnRow25IsWrittenOnRow24) {
    Screen screen;
    screen.locate(25, 1);
    screen.write("F1 keys");
    screen.locate(25, 78);
    screen.write("abcd");
    EXPECT_EQ(screen.row_text(24).substr(0, 5), "abcd ");
    EXPECT_EQ(screen.row_text(25).substr(0, 7), "F1 keys");
    EXPECT_EQ(screen.row_text(25).substr(77), "   ");
    EXPECT_EQ(screen.row(), 24);
    EXPECT_EQ(screen.column(), 5);
}

TEST(Screen, TabWritesBlanksOrStartsANewRowWhenPastTheColumn) {
    Screen screen;
    screen.locate(1, 1);
    screen.write("NAME");
    screen.tab(15);
    EXPECT_EQ(screen.column(), 15);
    screen.write(std::string(20, 'n'));
    screen.tab(30);
    EXPECT_EQ(screen.row(), 2);
    EXPECT_EQ(screen.column(), 30);
}

TEST(Screen, SetWidthClearsAndHomesTheCursor) {
    Screen screen;
    screen.locate(10, 50);
    screen.write("x");
    screen.set_width(40);
    EXPECT_EQ(screen.width(), 40);
    EXPECT_EQ(screen.row_text(10), std::string(40, ' '));
    EXPECT_EQ(screen.row(), 1);
    EXPECT_EQ(screen.column(), 1);
    screen.locate(1, 38);
    screen.write("abcd");
    EXPECT_EQ(screen.row_text(2).substr(0, 4), "abcd");
}

// Regression: asking for the width already in force used to clear the screen
// and home the cursor as a change of width does.
TEST(Screen, SetWidthToTheWidthInForceChangesNothing) {
    for (const int width : {80, 40}) {
        SCOPED_TRACE(width);
        Screen screen;
        screen.set_width(width);
        screen.locate(10, 5);
        screen.write("kept");
        screen.set_width(width);
        EXPECT_EQ(screen.width(), width);
        EXPECT_EQ(screen.row_text(10).substr(4, 4), "kept");
        EXPECT_EQ(screen.row(), 10);
        EXPECT_EQ(screen.column(), 9);
    }
}

TEST(Screen, CellsTakeTheColourInForce) {
    Screen screen;
    screen.set_colour(reverse_colours);
    screen.locate(22, 1);
    screen.write("K");
    EXPECT_EQ(screen.cell(22, 1).colour, reverse_colours);
    EXPECT_EQ(screen.cell(22, 2).colour, normal_colours);
}

}  // namespace
}  // namespace console
