// The end of a level: the replay question and the advance offer. A score of
// 200 on a level below 16 earns the offer of the next level.
#include "game/replay.h"

#include "game/tables.h"

namespace game {

namespace {

constexpr float advance_threshold = 200;

bool is_yes(console::Key key) {
    return console::keys::either_case(key, 'Y');
}

bool is_no(console::Key key) {
    return console::keys::either_case(key, 'N');
}

bool advance_earned(const GameState& state) {
    return state.score >= advance_threshold && state.level < level_count;
}

void ask_replay(console::Console& console) {
    console.line_end();
    console.line_end();
    console.write("Would you like to play again (Y/N)?");
    console.line_end();
}

void offer_next_level(console::Console& console, const GameState& state) {
    const float next_level = static_cast<float>(state.level + 1);
    console.line_end();
    console.write("  Since your score was");
    console.write_number(state.score);
    console.write("I think you can successfully");
    console.line_end();
    console.write("go on to level");
    console.write_number(next_level);
    console.write(".  Would you like to go on to level");
    console.write_number(next_level);
    console.line_end();
    console.write("(Y/N)?");
    console.line_end();
}

}  // namespace

// A key still waiting from the results page answers at once; each wrong
// key asks again below, and the screen scrolls at its foot.
GameScreen replay_question(console::Console& console, GameState& state) {
    console.clear();
    for (;;) {
        ask_replay(console);
        const console::Key key = console.wait_key();
        if (is_no(key)) {
            return GameScreen::top_ten_table;
        }
        if (is_yes(key)) {
            return advance_earned(state) ? GameScreen::advance_offer : GameScreen::level_entry;
        }
        console.beep();
        console.write("Please answer y or n.");
        console.line_end();
    }
}

// Written below the replay question. Playing on starts the next level with
// a fresh best score, so its top-ten result is made on that level alone.
GameScreen advance_offer(console::Console& console, GameState& state) {
    for (;;) {
        offer_next_level(console, state);
        const console::Key key = console.wait_key();
        if (is_yes(key)) {
            ++state.level;
            state.best_score = 0;
            state.pool_size = pool_size_for(state.level);
            return GameScreen::level_entry;
        }
        if (is_no(key)) {
            return GameScreen::level_entry;
        }
        console.beep();
        console.line_end();
        console.write("  Please enter Y or N.");
        console.line_end();
        console.write("  ********************");
        console.line_end();
    }
}

}  // namespace game
