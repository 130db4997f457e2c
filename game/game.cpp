// The game loop and the table of screens.
#include "game/game.h"

#include "game/exercises.h"
#include "game/instructions.h"
#include "game/letter_section.h"
#include "game/level_flow.h"
#include "game/menu.h"
#include "game/replay.h"
#include "game/start_up.h"
#include "game/top_ten.h"
#include "game/word_section.h"

namespace game {

using ScreenFunction = GameScreen (*)(console::Console&, GameState&);

namespace {
// Turns a screen's name into the function that draws and runs it. The functions share one
// signature, so the loop can call whichever comes back without knowing the screen. A new
// GameScreen value needs a case here: without one it gets null, and run_screen then ends the
// program as if the player had quit.
ScreenFunction screen_function(GameScreen screen) {
    switch (screen) {
        case GameScreen::title_sequence:
            return title_sequence;
        case GameScreen::start_prompt:
            return start_prompt;
        case GameScreen::instructions_page_1:
            return instructions_page_1;
        case GameScreen::instructions_page_2:
            return instructions_page_2;
        case GameScreen::instructions_page_3:
            return instructions_page_3;
        case GameScreen::instructions_page_4:
            return instructions_page_4;
        case GameScreen::main_menu:
            return main_menu;
        case GameScreen::level_entry:
            return level_entry;
        case GameScreen::finger_guide_page:
            return finger_guide_page;
        case GameScreen::after_letter_branch:
            return after_letter_branch;
        case GameScreen::congratulations_page:
            return congratulations_page;
        case GameScreen::exercise_1:
            return exercise_1;
        case GameScreen::exercise_2:
            return exercise_2;
        case GameScreen::exercise_3:
            return exercise_3;
        case GameScreen::exercise_4:
            return exercise_4;
        case GameScreen::word_practice_page:
            return word_practice_page;
        case GameScreen::letter_introduction:
            return letter_introduction;
        case GameScreen::letter_race:
            return letter_race;
        case GameScreen::letter_results:
            return letter_results;
        case GameScreen::word_introduction:
            return word_introduction;
        case GameScreen::word_additional_instructions:
            return word_additional_instructions;
        case GameScreen::word_race:
            return word_race;
        case GameScreen::word_results:
            return word_results;
        case GameScreen::replay_question:
            return replay_question;
        case GameScreen::advance_offer:
            return advance_offer;
        case GameScreen::top_ten_table:
            return top_ten_table;
        // The end has no page to run, so null stands for it.
        case GameScreen::program_end:
            return nullptr;
    }
    return nullptr;
}
}  // namespace

// Null is tested before the call, so a screen without a function yields program_end and is never
// called through a null pointer.
GameScreen run_screen(GameScreen screen, console::Console& console, GameState& state) {
    const ScreenFunction function = screen_function(screen);
    return function ? function(console, state) : GameScreen::program_end;
}

// The program end writes a line end, as every way out of the game does.
void run_screens(console::Console& console, GameState& state, GameScreen first) {
    // Each screen returns before the next one starts, so a long session does not deepen the call
    // stack. For example, exercise_1 returns exercise_3 when the player's first drill line is 3,
    // and the next turn runs that page. If `first` is already program_end, no screen runs.
    for (GameScreen screen = first; screen != GameScreen::program_end;) {
        screen = run_screen(screen, console, state);
    }
    console.line_end();
}

void run_game(console::Console& console, progress::ProgressLog& progress_log,
              const GameChoices& choices) {
    // One state serves the whole run: the screens get it by reference, so what one stores the next
    // can read. The choices go in before the loop starts, as the screens receive nothing else from
    // the command line.
    GameState state;
    // Only the address is kept, so the caller's log must outlive this call.
    state.progress_log = &progress_log;
    state.class_folder = choices.class_folder;
    state.focus_keys = choices.focus_keys;
    state.layout = choices.layout;
    run_screens(console, state, GameScreen::title_sequence);
}

}  // namespace game
