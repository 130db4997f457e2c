// The four instructions pages.
#include "game/instructions.h"

#include <chrono>
#include <string>
#include <vector>

#include "console/keys.h"
#include "game/page_keys.h"
#include "game_fixture.h"

namespace game {
namespace {

using std::chrono::milliseconds;

const std::string prompt = "PRESS THE SPACE BAR TO CONTINUE";

// Pages drop keys that arrive while they are being drawn, so a test that wants a page to see its
// key delays it by one millisecond with press_later. A plain type or press would leave the page
// still waiting.
class InstructionsTest : public GameTest {
  protected:
    // Keys that come once the prompt is on the screen.
    void press_later(console::Key key) { terminal.backend.press(key, milliseconds(1)); }
};

TEST_F(InstructionsTest, EachPageHasItsHeadingTextAndPrompt) {
    struct Case {
        GameScreen page;
        GameScreen next;
        int text_row;
        std::string text;
        int prompt_row;
        int cursor_row;  // the prompt of the first two pages ends its row
        int cursor_column;
    };
    const std::vector<Case> cases = {
        {GameScreen::instructions_page_1, GameScreen::instructions_page_2, 17,
         "Level 16 adds the uppercase letters and the symbols @ # $.", 20, 21, 1},
        {GameScreen::instructions_page_2, GameScreen::instructions_page_3, 21,
         "bar.  Look at the screen and not at your fingers or the keyboard!", 23, 24, 1},
        {GameScreen::instructions_page_3, GameScreen::instructions_page_4, 19,
         "press F2 to return to the preceeding page.", 24, 24, 32},
        {GameScreen::instructions_page_4, GameScreen::main_menu, 9,
         "exactly as they appear in the falling word.", 12, 12, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt_row);
        // Text left under the prompt shows that the page clears what was there before: the row
        // after the prompt must read empty later on.
        terminal.console.write_at(c.prompt_row + 1, 1, "left over");
        press_later(' '_key);
        EXPECT_EQ(run_one(c.page), c.next);
        EXPECT_EQ(row(1), "");
        EXPECT_EQ(row(2), std::string(34, ' ') + "INSTRUCTIONS");
        EXPECT_EQ(row(3), std::string(34, ' ') + "============");
        EXPECT_EQ(row(c.text_row), c.text);
        EXPECT_EQ(row(c.prompt_row - 1), "");
        EXPECT_EQ(row(c.prompt_row), prompt);
        EXPECT_EQ(row(c.prompt_row + 1), "");
        // The prompt is 31 characters long. A page that stays on the prompt's row leaves the
        // cursor at column 32, and one that ends the row leaves it at column 1 of the next.
        EXPECT_EQ(terminal.console.row(), c.cursor_row);
        EXPECT_EQ(terminal.console.column(), c.cursor_column);
        EXPECT_FALSE(terminal.console.screen().cursor().visible);
    }
}

TEST_F(InstructionsTest, KeysPressedWhileAPageIsDrawnAreDropped) {
    // This space has no delay, so it arrives too early and is thrown away. The script then runs
    // out, run_from returns false, and page 1 is still on the screen.
    type(" ");
    EXPECT_FALSE(run_from(GameScreen::instructions_page_1));
    EXPECT_EQ(row(4), "  Using QUILLDRIFT you may learn to type.  As you play a game");
}

TEST_F(InstructionsTest, OnlyTheSpaceBarTurnsThePage) {
    give_page_key_codes(terminal.console);
    const Keys ignored = {console::keys::function_key(1),
                          console::keys::function_key(2),
                          escape_key,
                          enter_key,
                          'i'_key,
                          f3_key};
    for (const console::Key key : ignored) {
        press_later(key);
    }
    press_later(' '_key);
    EXPECT_EQ(run_one(GameScreen::instructions_page_3), GameScreen::instructions_page_4);
    // No key left over means the page really read the six ignored keys before the space, and did
    // not turn early on one of them.
    EXPECT_EQ(terminal.backend.keys_left(), 0u);
    EXPECT_EQ(row(5), "Function Keys");
    EXPECT_TRUE(terminal.backend.played().empty());
}

TEST_F(InstructionsTest, FourSpacesLeadThroughThePagesToTheMainMenu) {
    for (int page = 1; page <= 4; ++page) {
        press_later(' '_key);
    }
    // The fourth space opens the main menu, which finds no further key, so false is the expected
    // result here and the menu's title stays in row 1.
    EXPECT_FALSE(run_from(GameScreen::instructions_page_1));
    EXPECT_EQ(row(1), "                         QUILLDRIFT");
}

}  // namespace
}  // namespace game
