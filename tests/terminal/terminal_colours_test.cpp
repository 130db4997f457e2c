// The colours of terminal types as their terminfo entries give them, which
// decide whether the progress report is coloured on its own.
#include "console/terminal/terminfo.h"

#include <gtest/gtest.h>

#include <term.h>

namespace console {
namespace {

TEST(TerminalColours, AsTheTerminfoEntrySays) {
    const struct {
        const char* term;
        bool colours;
    } cases[] = {
        {"xterm", true},
        {"xterm-256color", true},
        {"linux", true},
        // Regression: the report sent colour codes to a vt100.
        {"vt100", false},
        {"dumb", false},
        {"no-such-terminal-type", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.term ? row.term : "no TERM");
        EXPECT_EQ(terminal_has_colours(row.term), row.colours);
    }
}

TEST(TerminalColours, TheCurrentTerminalDescriptionStaysCurrent) {
    int error = 0;
    ASSERT_EQ(setupterm("xterm", -1, &error), 0);  // OK
    TERMINAL* const current = cur_term;
    EXPECT_FALSE(terminal_has_colours("vt100"));
    EXPECT_FALSE(terminal_has_colours("no-such-terminal-type"));
    EXPECT_EQ(cur_term, current);
    EXPECT_EQ(tigetnum("colors"), 8);
    del_curterm(cur_term);
}

}  // namespace
}  // namespace console
