// The last screen as the terminal keeps it after the program ends.
#include "console/terminal/final_screen.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>

namespace console {
namespace {

// Empty text gives no rows at all, and an empty last row is lost because getline reports nothing
// after the final line end: "a\n" is one row.
std::vector<std::string> rows_of(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream lines(text);
    for (std::string row; std::getline(lines, row);) {
        rows.push_back(row);
    }
    return rows;
}

// Leaves the print position right behind the text, which matters here because the final text
// depends on that position as well as on the cells.
void write_at(Screen& screen, int row, int column, Colour colour, std::string_view text) {
    screen.set_colour(colour);
    screen.locate(row, column);
    screen.write(text);
}

// A blank counts only if its colours make it visible: two reverse blanks on row 3 keep three rows,
// two normal ones on row 4 keep none.
TEST(FinalScreen, RowsDownToTheLastThatShowsSomething) {
    const struct {
        const char* name;
        int row;
        Colour colour;
        const char* text;
        std::size_t rows;
    } cases[] = {
        {"text on row 25", 25, normal_colours, " x ", 25},
        {"text on row 2", 2, normal_colours, " x ", 2},
        {"a bar of reverse blanks on row 3", 3, reverse_colours, "  ", 3},
        {"blanks only", 4, normal_colours, "  ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        write_at(screen, c.row, 1, c.colour, c.text);
        const std::string text = final_screen_text(screen, Charset::utf8);
        EXPECT_EQ(rows_of(text).size(), c.rows);
        EXPECT_FALSE(text.ends_with('\n'));
    }
}

// Regression: the shell's prompt came right below the last row that showed
// something (row 3 after keyhaven, row 23 after quilldrift) instead of at
// the print position, row 24 and column 1, that the program end left.
TEST(FinalScreen, RowsDownToTheOneAboveAPrintPositionInColumnOne) {
    // With the print position in column 1 the count is the larger of the last row that shows
    // something and the row above the position: text on 2 and position 24 give 23, text on 10 and
    // position 3 give 10. In column 5 the position adds nothing.
    const struct {
        const char* name;
        int text_row;
        int row;
        int column;
        std::size_t rows;
    } cases[] = {
        {"keyhaven's end: the panel on row 2, print position 24, 1", 2, 24, 1, 23},
        {"quilldrift's end: text to row 22, print position 24, 1", 22, 24, 1, 23},
        {"text below the print position", 10, 3, 1, 10},
        {"a print position inside a row", 2, 24, 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        write_at(screen, c.text_row, 1, reverse_colours, "Keystrokes");
        // Has to follow the write, which moves the print position itself.
        screen.locate(c.row, c.column);
        const std::string text = final_screen_text(screen, Charset::utf8);
        // The rows below the panel are empty, so count the line ends.
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, c.rows);
    }
}

// Trailing normal blanks go and reverse ones stay. Of the colours only reverse survives, as one
// pair of codes around its run; blinking and bright leave no trace.
TEST(FinalScreen, RowsAsTheyLooked) {
    Screen screen;
    write_at(screen, 1, 1, normal_colours, "plain   ");
    write_at(screen, 2, 1, reverse_colours, "Keys  0   ");  // a bar of reverse blanks
    write_at(screen, 3, 1, normal_colours, "Hit ");
    // Three cells in columns 5 to 7, so the normal text goes on at column 8.
    write_at(screen, 3, 5, blinking_reverse_colours, "\x11\xC4\xD9");
    write_at(screen, 3, 8, normal_colours, " to go");
    write_at(screen, 4, 1, normal_colours, "x\xFF\xFF");  // erased with 255
    write_at(screen, 5, 1, bright_colours, "\x18");
    const auto rows = rows_of(final_screen_text(screen, Charset::utf8));
    // Stops the test here on a wrong count, as the loop below indexes rows by number.
    ASSERT_EQ(rows.size(), 5u);
    const struct {
        int row;
        std::string text;
    } cases[] = {
        {1, "plain"}, {2, "\x1b[7mKeys  0   \x1b[0m"}, {3, "Hit \x1b[7m◄─┘\x1b[0m to go"}, {4, "x"},
        {5, "↑"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row - 1], c.text);
    }
}

TEST(FinalScreen, AsciiLookAlikesAndFortyColumns) {
    Screen screen;
    screen.set_width(40);
    // Three characters from column 38 fill the row exactly to column 40, behind 37 blanks that
    // must be kept as spaces.
    write_at(screen, 1, 38, normal_colours, "\xC4\xD9z");
    const auto rows = rows_of(final_screen_text(screen, Charset::ascii));
    EXPECT_EQ(rows[0], std::string(37, ' ') + "-+z");
}

}  // namespace
}  // namespace console
