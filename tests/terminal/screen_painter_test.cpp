// What the screen painter sends for an update, byte for byte, on the
// xterm-256color entry: keyhaven's updates after a key are an echo beside a
// total in the panel, in other colours.
#include "console/terminal/screen_painter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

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

}  // namespace
}  // namespace console
