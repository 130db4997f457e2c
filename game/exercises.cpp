// The opening exercises, the level's four drill lines typed with the
// keystroke check, and the word practice page, a few words of the level's
// word list typed the same way between the letter and the word section.
#include "game/exercises.h"

#include <string>

#include "game/item_draw.h"
#include "game/keystroke_check.h"
#include "game/layout.h"
#include "game/level_heading.h"
#include "game/page_keys.h"
#include "game/tables.h"

namespace game {

namespace {

constexpr std::string_view exercise_page_key_line =
    "F1 to next page, F2 to last page, ESC to Menu.";

int first_drill_line(const GameState& state) {
    return skill_row(state.skill).first_drill_line;
}

// The row 2 heading: "LEVEL", the level, then "  LETTERS" or "  WORDS".
void draw_heading(console::Console& console, const GameState& state, std::string_view section) {
    console.hide_cursor();
    write_level_heading(console, level_heading, "LEVEL", state.level, section);
}

void draw_drill_line(console::Console& console, const GameState& state, int number) {
    console.write_at(expected_text_row, 1, drill_line(state.level, number));
    console.line_end();
}

// Every exercise page ends alike: the page-key line, then the check.
CheckOutcome check_drill_line(console::Console& console, GameState& state, int number) {
    console.write_at(page_key_row, 1, exercise_page_key_line);
    return keystroke_check(console, state, drill_line(state.level, number));
}

}  // namespace

// Drawn below the finger guide page. Intermediate players skip the first
// two drill lines and type the third one on this same screen.
GameScreen exercise_1(console::Console& console, GameState& state) {
    console.write_at(9, 3, "Now type the following:");
    console.line_end();
    console.empty_keyboard();
    if (first_drill_line(state) == 3) {
        return GameScreen::exercise_3;
    }
    draw_drill_line(console, state, 1);
    blank_row(console, typing_row);
    switch (check_drill_line(console, state, 1)) {
        case CheckOutcome::last_page:
        case CheckOutcome::menu:
            return GameScreen::main_menu;
        default:
            return GameScreen::exercise_2;
    }
}

GameScreen exercise_2(console::Console& console, GameState& state) {
    console.clear();
    draw_heading(console, state, "  LETTERS");
    console.write_at(9, 1, "Now try another exercise.  Please type the following:");
    draw_drill_line(console, state, 2);
    console.locate(typing_row, 1);
    switch (check_drill_line(console, state, 2)) {
        case CheckOutcome::last_page:
            return GameScreen::finger_guide_page;
        case CheckOutcome::menu:
            return GameScreen::main_menu;
        default:
            return GameScreen::exercise_3;
    }
}

// Drawn over whatever the screen holds: the finger guide page, exercise 2's
// or exercise 4's screen. Its row 9 text is padded to cover theirs.
GameScreen exercise_3(console::Console& console, GameState& state) {
    console.hide_cursor();
    console.write_at(9, 1, "Now type the following:" + std::string(55, ' '));
    blank_row(console, expected_text_row);
    blank_row(console, message_row);
    draw_drill_line(console, state, 3);
    blank_row(console, typing_row);
    switch (check_drill_line(console, state, 3)) {
        // For Intermediate players this is the first page of the level, so
        // going back leaves the level.
        case CheckOutcome::last_page:
            return first_drill_line(state) < 3 ? GameScreen::exercise_2 : GameScreen::main_menu;
        case CheckOutcome::menu:
            return GameScreen::main_menu;
        default:
            return GameScreen::exercise_4;
    }
}

GameScreen exercise_4(console::Console& console, GameState& state) {
    console.clear();
    draw_heading(console, state, "  LETTERS");
    console.write_at(9, 1, "A final exercise before the letters start to fall.  Please type:");
    draw_drill_line(console, state, 4);
    blank_row(console, typing_row);
    switch (check_drill_line(console, state, 4)) {
        case CheckOutcome::last_page:
            return GameScreen::exercise_3;
        case CheckOutcome::menu:
            return GameScreen::main_menu;
        default:
            return GameScreen::letter_introduction;
    }
}

namespace {

void draw_word_practice_page(console::Console& console, const GameState& state) {
    console.clear();
    draw_heading(console, state, "  WORDS");
    console.write_at(4, 2, "As soon as you type the word shown below, a");
    console.line_end();
    console.write("new word will appear.");
    console.write_at(
        7, 3,
        "In all, " + std::to_string(skill_row(state.skill).practice_words) + " words will appear.");
    console.write_at(9, 3, "Please type the word which appears below, then press the SPACE BAR.");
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
    for (int done = 0; done < skill_row(state.skill).practice_words; ++done) {
        const int number = draw_item_number(console, state, words_per_level);
        const std::string expected = std::string(word(state.level, number)) + " ";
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
