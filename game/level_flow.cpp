// The level flow: the pages that open a level and hand one section over to
// the next, and the congratulations page that closes a section played
// without errors.
#include "game/level_flow.h"

#include <optional>
#include <string>
#include <string_view>

#include "game/layout_guides.h"
#include "game/level_heading.h"
#include "game/page_keys.h"
#include "game/player_name.h"

namespace game {

namespace {

constexpr std::string_view congratulations_text = "  Congratulations, you made no errors, ";
constexpr std::string_view proceed_text = "  Press the enter key to proceed.";
constexpr std::string_view congratulations_key_line = "F1 to next, F2 to last, ESC to Menu.";

void draw_finger_guide_heading(console::Console& console, int level) {
    console.hide_cursor();
    write_level_heading(console, level_heading, "LEVEL", level, "  LETTERS");
}

void draw_finger_guide_lines(console::Console& console, const GameState& state) {
    const LayoutFingerGuide guide = layout_finger_guide(state.layout, state.level);
    if (!guide.first.empty()) {
        console.write_at(7, 3, guide.first);
    }
    if (!guide.second.empty()) {
        console.write_at(8, 1, guide.second);
    }
}

void draw_congratulations(console::Console& console, const GameState& state) {
    console.line_end();
    console.write(congratulations_text);
    write_player_name(console, state.player_name, 1);
    console.write(".");
    console.line_end();
    console.line_end();
    console.write(proceed_text);
    console.line_end();
    console.locate(page_key_row, 1);
    console.hide_cursor();
    console.write(congratulations_key_line);
}

// The page that a key on the congratulations page leads to, tested in this
// order; none for a key the page does not know.
std::optional<GameScreen> congratulations_answer(console::Key key, GameState& state) {
    const bool after_letters = state.finished_section == FinishedSection::letters;
    if (key == escape_key) {
        return GameScreen::main_menu;
    }
    if (key == f2_key) {
        if (after_letters) {
            return GameScreen::letter_race;
        }
        state.score = state.carried_score;
        return GameScreen::word_race;
    }
    if (key == f1_key || key == enter_key) {
        return after_letters ? GameScreen::after_letter_branch : GameScreen::replay_question;
    }
    return std::nullopt;
}

}  // namespace

GameScreen level_start(const GameState& state) {
    return skill_row(state.skill_level).finger_guide_page == FingerGuidePage::shown
               ? GameScreen::finger_guide_page
               : GameScreen::letter_introduction;
}

GameScreen level_entry(console::Console&, GameState& state) {
    return level_start(state);
}

// The page waits for no key: the opening exercises draw below it, on the
// same screen, from row 9.
GameScreen finger_guide_page(console::Console& console, GameState& state) {
    console.clear();
    draw_finger_guide_heading(console, state.level);
    const PlacementRows placement = layout_placement_rows(state.layout);
    console.write_at(4, 1, placement.left);
    console.line_end();
    console.write(placement.right);
    console.line_end();
    draw_finger_guide_lines(console, state);
    return has_exercises(state.skill_level) ? GameScreen::exercise_1
                                            : GameScreen::letter_introduction;
}

GameScreen after_letter_branch(console::Console&, GameState& state) {
    return has_word_practice(state.skill_level) ? GameScreen::word_practice_page
                                                : GameScreen::word_introduction;
}

// Drawn below the results that sent it, without clearing; a key pressed
// before the page was drawn is taken as the answer.
GameScreen congratulations_page(console::Console& console, GameState& state) {
    draw_congratulations(console, state);
    for (;;) {
        if (const auto next = congratulations_answer(console.wait_key(), state)) {
            return *next;
        }
    }
}

}  // namespace game
