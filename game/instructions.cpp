// The four instructions pages, read one after the other with the space bar
// and ending in the main menu.
#include "game/instructions.h"

#include <array>
#include <span>
#include <string_view>

#include "game/layout_pages.h"

namespace game {

namespace {

// What stands between dropping the waiting keys and the prompt.
enum class AfterDrop { prompt, empty_row_then_prompt };
// Whether the prompt ends its row.
enum class PromptEnd { line_end, none };

// One page as data: show_page draws its lines, drops the waiting keys and writes the prompt, and
// the two enums hold what differs between pages in those last steps. The spans own nothing; they
// point at the constexpr arrays below, which last as long as the program.
struct InstructionsPage {
    std::span<const std::string_view> lines;  // from row 4 on
    AfterDrop after_drop;
    PromptEnd prompt_end;
    std::span<const NamedKeys> key_names;  // of the letter pool's keys, which a layout moves
};

// The first line lands here because the rows above it each end with line_end, not because this
// constant places it. The constant only gives each line the row number under which a key-name
// table lists it, so changing it alone moves the lookups and not the text.
constexpr int first_line_row = 4;

constexpr std::string_view prompt_text = "PRESS THE SPACE BAR TO CONTINUE";

// Sixteen lines fill rows 4 to 19, so the prompt stands on row 20. The key-name table below counts
// on this text: a line added above a name, or a word moved in front of it, makes row_in_layout
// throw std::logic_error, on the US layout too.
constexpr std::array<std::string_view, 16> page_1_lines = {
    "  Using QUILLDRIFT you may learn to type.  As you play a game",
    "you learn new letters and your typing speed improves.",
    "",
    "16 Levels",
    "=========",
    "",
    "  QUILLDRIFT has 16 levels.  The first level consists of the",
    "`home' keys:  asdf  jkl;.  On these 8 keys your fingers rest.",
    "Your fingers move from the home keys to all the other keys.",
    "",
    "  Levels 2 through 9 add two letters each.  Level 10 adds c and comma",
    "while level 11 adds  x,period,z,and backslash. Level 12 adds only",
    "the question mark.  Levels 13 to 15 add the 10 numbers 1234567890.",
    "Level 16 adds the uppercase letters and the symbols @ # $.",
    "",
    "",
};

// The first page names the home keys and the keys that levels 10 to 16
// add; a layout moves those names (layout_pages.h), and the sentences
// around them stay. The "@" of row 17 is no key of the letter pool.
constexpr std::array<NamedKeys, 12> page_1_key_names = {{
    {11, 15, "asdf"},
    {11, 21, "jkl;"},
    {14, 59, "c"},
    {14, 65, "comma"},
    {15, 22, "x"},
    {15, 24, "period"},
    {15, 31, "z"},
    {15, 37, "backslash"},
    {16, 5, "question mark"},
    {16, 56, "1234567890"},
    {17, 55, "#"},
    {17, 57, "$"},
}};

// Nineteen lines fill rows 4 to 22; the empty last one parts the text from the prompt on row 23.
constexpr std::array<std::string_view, 19> page_2_lines = {
    "Quilldrift",
    "==========",
    "",
    "  Each level has two sections.  In the first section single letters",
    "fall down the screen.  Your challenge is to type the letter before",
    "it touches bottom.  The computer beeps at you if you make an error;",
    "if you have time, retype the correct letter.",
    "",
    "Inkdrift",
    "========",
    "",
    "  The second section of each level has words falling down the screen",
    "and your challenge is to type the word AND PRESS THE SPACE BAR",
    "before the word reaches the bottom.  If you mistype a letter,",
    "retype the correct letter.",
    "",
    "  Whenever a new word appears, simply type the new word and press the space",
    "bar.  Look at the screen and not at your fingers or the keyboard!",
    "",
};

// Rows 4 to 22 again, but the last line is text, so the gap before the prompt comes from
// AfterDrop::empty_row_then_prompt, which leaves row 23 empty and puts the prompt on row 24.
constexpr std::array<std::string_view, 19> page_3_lines = {
    "",
    "Function Keys",
    "=============",
    "",
    "  At the bottom of most pages you will see the message",
    "",
    "             F1 for next page, F2 for last page, ESC for Menu",
    "",
    "  The function key F1 is on the upper left on PC keyboards.  On the",
    "PCjr, hold down the Fn key in the upper right, and press the number 1",
    "key to obtain F1.  Throughout most of QUILLDRIFT,  F1 takes you to the next",
    "page.",
    "",
    "  Beginning typists will benefit by repeating each of the opening exercises",
    "three times.  To do so, let the program take you to a new page, and then",
    "press F2 to return to the preceeding page.",
    "",
    "  The ESC key is on the upper left of your keyboard.  During the program",
    "simply press the ESC key when you wish to return to the menu.",
};

constexpr std::array<std::string_view, 7> page_4_lines = {
    "",
    "  Some of the words you will see are rarely used.  They are put in",
    "the game to give you practice typing.",
    "",
    "  Watch punctuation.  Be careful to type periods, semicolons and commas",
    "exactly as they appear in the falling word.",
    "",
};

// Found by page number less one, so the order here is the page order. An empty name table means
// that the page's rows are written unchanged on every layout.
constexpr std::array<InstructionsPage, 4> instructions_pages = {{
    {page_1_lines, AfterDrop::prompt, PromptEnd::line_end, page_1_key_names},
    {page_2_lines, AfterDrop::prompt, PromptEnd::line_end, {}},
    {page_3_lines, AfterDrop::empty_row_then_prompt, PromptEnd::none, {}},
    {page_4_lines, AfterDrop::empty_row_then_prompt, PromptEnd::none, {}},
}};

void draw_page(console::Console& console, const InstructionsPage& page, keyboard::Layout layout) {
    console.clear();
    console.locate(2, 35);
    console.hide_cursor();
    console.write("INSTRUCTIONS");
    console.line_end();
    console.locate(3, 35);
    console.write("============");
    console.line_end();
    for (std::size_t index = 0; index < page.lines.size(); ++index) {
        const int row = first_line_row + static_cast<int>(index);
        // Index 7 of the first page is row 4 + 7 = 11, where the table lists "asdf" and "jkl;"; a
        // row with no entry comes back as it was.
        console.write(row_in_layout(layout, row, page.lines[index], page.key_names));
        console.line_end();
    }
}

void write_prompt(console::Console& console, const InstructionsPage& page) {
    // Written here and not in draw_page, so that the row follows the dropping of the keys.
    if (page.after_drop == AfterDrop::empty_row_then_prompt) {
        console.line_end();
    }
    console.write(prompt_text);
    if (page.prompt_end == PromptEnd::line_end) {
        console.line_end();
    }
}

// Only a space bar pressed once the prompt stands on the screen turns the
// page; every other key, the page keys and ESC included, is dropped
// without a sound.
GameScreen show_page(console::Console& console, const GameState& state, int number,
                     GameScreen next) {
    // The index is not checked: number has to be 1 to 4, as it is in the four callers below.
    const InstructionsPage& page = instructions_pages[static_cast<std::size_t>(number - 1)];
    draw_page(console, page, state.layout);
    // Without this, a space typed ahead on the page before would turn this one before it could be
    // read.
    console.empty_keyboard();
    write_prompt(console, page);
    // The empty body is the whole wait: each call takes one key, and the comparison throws away
    // every key but the space.
    while (console.wait_key() != console::keys::space) {
    }
    return next;
}

}  // namespace

GameScreen instructions_page_1(console::Console& console, GameState& state) {
    return show_page(console, state, 1, GameScreen::instructions_page_2);
}

GameScreen instructions_page_2(console::Console& console, GameState& state) {
    return show_page(console, state, 2, GameScreen::instructions_page_3);
}

GameScreen instructions_page_3(console::Console& console, GameState& state) {
    return show_page(console, state, 3, GameScreen::instructions_page_4);
}

GameScreen instructions_page_4(console::Console& console, GameState& state) {
    return show_page(console, state, 4, GameScreen::main_menu);
}

}  // namespace game
