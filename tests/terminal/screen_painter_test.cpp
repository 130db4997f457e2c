// What the screen painter sends for an update, byte for byte, on the
// xterm-256color entry: keyhaven's updates after a key are an echo beside a
// total in the panel, in other colours.
#include "console/terminal/screen_painter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>

namespace console {
namespace {

class ScreenPainterTest : public testing::Test {
  protected:
    void SetUp() override {
        int error = 0;
        ASSERT_EQ(setupterm("xterm-256color", -1, &error), 0);  // OK
        ASSERT_EQ(::pipe2(m_pipe, O_NONBLOCK), 0);
        m_output.emplace(m_pipe[1], WindowSize{25, 80});
        m_painter.emplace(*m_output, Charset::utf8);
        m_screen.set_colour(normal_colours);
        m_screen.clear();
        sent();
    }
    void TearDown() override {
        ::close(m_pipe[0]);
        ::close(m_pipe[1]);
        del_curterm(cur_term);
    }

    void write_at(int row, int column, Colour colour, const std::string& text) {
        m_screen.set_colour(colour);
        m_screen.locate(row, column);
        m_screen.write(text);
    }
    // What the painter sends for the screen as it now stands.
    std::string sent() {
        EXPECT_TRUE(m_painter->paint(m_screen));
        std::string output;
        char buffer[4096];
        for (ssize_t count; (count = ::read(m_pipe[0], buffer, sizeof buffer)) > 0;) {
            output.append(buffer, static_cast<std::size_t>(count));
        }
        return output;
    }

    Screen m_screen;

  private:
    int m_pipe[2] = {-1, -1};
    std::optional<TerminalOutput> m_output;
    std::optional<ScreenPainter> m_painter;
};

// The echo of a key, the typing marker after it and the total's last digit.
struct KeyStep {
    const char* keys;
    const char* total;
};

// Regression: every key switched to the total's reverse colours and the
// next key back to the echo's, 20 of a key's 39 bytes (with the move to the
// total). The cells in the colours already in force now go first, so each
// update switches once.
TEST_F(ScreenPainterTest, AKeyBesideATotalSwitchesColoursOnce) {
    const struct {
        KeyStep step;
        const char* expected;
    } rows[] = {
        {{"a_", "1"}, "\x1b[16;20H\x1b[97ma_\x1b[22;16H\x1b[30m\x1b[47m1"},
        {{"b_", "2"}, "\x1b[22;16H2\x1b[16;21H\x1b[97m\x1b[40mb_"},
        {{"c_", "3"}, "\x1b[16;22Hc_\x1b[22;16H\x1b[30m\x1b[47m3"},
        // The total unchanged: the echo alone, in its own colours.
        {{"d_", "3"}, "\x1b[16;23H\x1b[97m\x1b[40md_"},
        {{"e_", "4"}, "\x1b[16;24He_\x1b[22;16H\x1b[30m\x1b[47m4"},
    };
    int column = 20;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step.keys);
        write_at(16, column++, bright_colours, row.step.keys);
        write_at(22, 16, reverse_colours, row.step.total);
        EXPECT_EQ(sent(), row.expected);
    }
}

// A wrong key blinks in reverse; the blink is switched off only together
// with the colours, after the cells in reverse colours.
TEST_F(ScreenPainterTest, AWrongKeyAfterATotalKeepsTheRowsInOrderWithinAColour) {
    write_at(22, 16, reverse_colours, "1");
    sent();
    write_at(16, 20, blinking_reverse_colours, "x");
    write_at(16, 21, bright_colours, "_");
    write_at(22, 16, reverse_colours, "2");
    write_at(23, 16, reverse_colours, "1");
    EXPECT_EQ(sent(), "\x1b[22;16H2\x1b[23;16H1\x1b[16;20H\x1b[5mx\x1b(B\x1b[m\x1b[97m\x1b[40m_");
}

// A hidden cursor stays where the last cell left it; one in sight goes to
// the screen's cursor.
TEST_F(ScreenPainterTest, OnlyACursorInSightIsMoved) {
    write_at(16, 20, normal_colours, "a");
    m_screen.locate(10, 5);
    EXPECT_EQ(sent(), "\x1b[16;20Ha");
    m_screen.set_cursor_visible(true);
    EXPECT_EQ(sent(), "\x1b[10;5H\x1b[?12l\x1b[?25h");
}

// The whole screen, painted the first time, on a terminal that keeps the
// last cell (xterm-256color) and on one that scrolls when it is written
// (ansi: automatic margins without the newline glitch).
struct WholeScreen {
    const char* terminal;
    int width;
    const char* row_one;      // what the first row sends, from its start
    std::size_t bottom_zeds;  // how many of the bottom row's Z cells are sent
};

std::string first_paint(const WholeScreen& c) {
    int error = 0;
    EXPECT_EQ(setupterm(c.terminal, -1, &error), 0);
    int pipe_ends[2];
    EXPECT_EQ(::pipe2(pipe_ends, O_NONBLOCK), 0);
    std::string output;
    {
        TerminalOutput terminal(pipe_ends[1], WindowSize{25, 80});
        ScreenPainter painter(terminal, Charset::utf8);
        Screen screen;
        screen.set_width(c.width);
        screen.set_colour(normal_colours);
        screen.clear();
        RowCells zeds = screen.row_cells(25);
        for (Cell& cell : zeds) {
            cell.character = 'Z';
        }
        screen.restore_row(25, zeds);
        screen.locate(1, 1);
        screen.write("ab");
        screen.set_colour(reverse_colours);
        screen.write("cd");
        screen.set_colour(normal_colours);
        screen.write("e");
        EXPECT_TRUE(painter.paint(screen));
        char buffer[8192];
        for (ssize_t count; (count = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
            output.append(buffer, static_cast<std::size_t>(count));
        }
    }
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    del_curterm(cur_term);
    return output;
}

// Each run of cells in one colour goes as one text after one switch; a
// 40-column screen's cells are two wide; the window's last cell is left
// out only where writing it would scroll the screen.
TEST(ScreenPainterWhole, SendsEachColourRunAsOneTextAndSparesALastCellThatScrolls) {
    for (const WholeScreen c : {
             WholeScreen{"xterm-256color", 80, "ab\x1b[30m\x1b[47mcd\x1b[37m\x1b[40me", 80},
             WholeScreen{"ansi", 80, "ab\x1b[30m\x1b[47mcd\x1b[37m\x1b[40me", 79},
             WholeScreen{"xterm-256color", 40, "a b \x1b[30m\x1b[47mc d \x1b[37m\x1b[40me ", 40},
         }) {
        SCOPED_TRACE(testing::Message() << c.terminal << ", " << c.width << " columns");
        const std::string sent = first_paint(c);
        EXPECT_NE(sent.find(c.row_one), std::string::npos) << sent;
        EXPECT_EQ(static_cast<std::size_t>(std::count(sent.begin(), sent.end(), 'Z')),
                  c.bottom_zeds);
    }
}

}  // namespace
}  // namespace console
