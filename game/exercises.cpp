// The opening exercises, the level's four drill lines typed with the
// keystroke check, and the word practice page, a few words of the level's
// word list typed the same way between the letter and the word section.
#include "game/exercises.h"

#include <array>
#include <string>

#include "game/item_draw.h"
#include "game/keystroke_check.h"
#include "game/layout.h"
#include "game/layout_levels.h"
#include "game/level_heading.h"
#include "game/page_keys.h"
#include "game/tables.h"

namespace game {

namespace {

constexpr std::string_view exercise_page_key_line =
    "F1 to next page, F2 to last page, ESC to Menu.";
// The row of the text that says what to type, above the expected text.
constexpr int instruction_row = 9;

// Where an exercise page is drawn.
enum class ExerciseScreen {
    finger_guide_page,  // below the finger guide page, on its screen
    own_screen,         // a cleared screen with the level heading
    over_the_last,      // over whatever the screen holds, its row 9 text covered
};

// One opening exercise: the drill line typed, where the page is drawn, its
// row 9 text, and where F2 and the end of the page lead. F2 leads to the
// main menu instead on the player's first exercise page.
struct ExercisePage {
    GameScreen page;
    int drill_line;
    ExerciseScreen screen;
    int text_column;
    std::string_view text;
    GameScreen last_page;
    GameScreen next_page;
};

constexpr std::array<ExercisePage, 4> exercise_pages{{
    {GameScreen::exercise_1, 1, ExerciseScreen::finger_guide_page, 3,
     "Now type the following:", GameScreen::main_menu, GameScreen::exercise_2},
    {GameScreen::exercise_2, 2, ExerciseScreen::own_screen, 1,
     "Now try another exercise.  Please type the following:", GameScreen::finger_guide_page,
     GameScreen::exercise_3},
    {GameScreen::exercise_3, 3, ExerciseScreen::over_the_last, 1,
     "Now type the following:", GameScreen::exercise_2, GameScreen::exercise_4},
    {GameScreen::exercise_4, 4, ExerciseScreen::own_screen, 1,
     "A final exercise before the letters start to fall.  Please type:", GameScreen::exercise_3,
     GameScreen::letter_introduction},
}};

// The text drawn over another page is padded with blanks to 78 characters,
// which covers the row 9 text of the pages it is drawn over.
constexpr std::size_t covering_text_width = 78;

// The row 2 heading: "LEVEL", the level, then "  LETTERS" or "  WORDS".
void draw_heading(console::Console& console, const GameState& state, std::string_view section) {
    console.hide_cursor();
    write_level_heading(console, level_heading, "LEVEL", state.level, section);
}

// Below the finger guide page the keyboard is emptied, as the exercises
// begin; drawn over another page, the rows of that page's drill line and
// message are blanked.
void draw_exercise_page(console::Console& console, const GameState& state,
                        const ExercisePage& page) {
    switch (page.screen) {
        case ExerciseScreen::finger_guide_page:
            console.write_at(instruction_row, page.text_column, page.text);
            console.line_end();
            console.empty_keyboard();
            return;
        case ExerciseScreen::own_screen:
            console.clear();
            draw_heading(console, state, "  LETTERS");
            console.write_at(instruction_row, page.text_column, page.text);
            return;
        case ExerciseScreen::over_the_last: {
            std::string covering(page.text);
            covering.resize(covering_text_width, ' ');
            console.hide_cursor();
            console.write_at(instruction_row, page.text_column, covering);
            blank_row(console, expected_text_row);
            blank_row(console, message_row);
            return;
        }
    }
}

// Where the page's check leads. F2 on the player's first exercise page
// leaves the level, as there is no page of it before.
GameScreen after_check(const GameState& state, const ExercisePage& page, CheckOutcome outcome) {
    switch (outcome) {
        case CheckOutcome::menu:
            return GameScreen::main_menu;
        case CheckOutcome::last_page:
            return page.drill_line == skill_row(state.skill_level).first_drill_line
                       ? GameScreen::main_menu
                       : page.last_page;
        default:
            return page.next_page;
    }
}

// Every exercise page ends alike: its drill line, the page-key line, then
// the check. A player whose exercises begin later goes on to that page at
// once, on this same screen.
GameScreen exercise(console::Console& console, GameState& state, int number) {
    const ExercisePage& page = exercise_pages[static_cast<std::size_t>(number - 1)];
    draw_exercise_page(console, state, page);
    const int first = skill_row(state.skill_level).first_drill_line;
    if (page.drill_line < first) {
        return exercise_pages[static_cast<std::size_t>(first - 1)].page;
    }
    const std::string_view line = layout_drill_line(state.layout, state.level, page.drill_line);
    console.write_at(expected_text_row, 1, line);
    console.line_end();
    blank_row(console, typing_row);
    console.write_at(page_key_row, 1, exercise_page_key_line);
    return after_check(state, page, keystroke_check(console, state, line));
}

}  // namespace

GameScreen exercise_1(console::Console& console, GameState& state) {
    return exercise(console, state, 1);
}

GameScreen exercise_2(console::Console& console, GameState& state) {
    return exercise(console, state, 2);
}

GameScreen exercise_3(console::Console& console, GameState& state) {
    return exercise(console, state, 3);
}

GameScreen exercise_4(console::Console& console, GameState& state) {
    return exercise(console, state, 4);
}

namespace {

void draw_word_practice_page(console::Console& console, const GameState& state) {
    console.clear();
    draw_heading(console, state, "  WORDS");
    console.write_at(4, 2, "As soon as you type the word shown below, a");
    console.line_end();
    console.write("new word will appear.");
    console.write_at(7, 3,
                     "In all, " + std::to_string(skill_row(state.skill_level).practice_words) +
                         " words will appear.");
    console.write_at(instruction_row, 3,
                     "Please type the word which appears below, then press the SPACE BAR.");
    console.write_at(page_key_row, 1, exercise_page_key_line);
}

}  // namespace

// While this page is shown F1 delivers code 132 (as F3 does) and F2 code
// 133. The pages it leads to by F1, F2 and the last word give them their
// usual codes back as they are drawn; the way out by ESC does it here.
GameScreen word_practice_page(console::Console& console, GameState& state) {
    give_function_key(console, 1, f3_key);
    give_function_key(console, 2, word_practice_back_key);
    draw_word_practice_page(console, state);
    const FocusItems focus = focus_words(state);
    for (int done = 0; done < skill_row(state.skill_level).practice_words; ++done) {
        const int number = draw_item_number(console, state, words_per_level, focus);
        const std::string expected =
            std::string(layout_word(state.layout, state.level, number)) + " ";
        console.write_at(expected_text_row, 1, expected);
        console.line_end();
        switch (keystroke_check(console, state, expected)) {
            case CheckOutcome::forward:
                return GameScreen::word_introduction;
            case CheckOutcome::back:
                return GameScreen::letter_results;
            case CheckOutcome::menu:
                give_page_key_codes(console);
                return GameScreen::main_menu;
            default:
                break;
        }
        blank_row(console, expected_text_row);
    }
    return GameScreen::word_introduction;
}

}  // namespace game
