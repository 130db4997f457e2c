// Runs game screens on the test terminal with scripted keys.
#pragma once

#include <gtest/gtest.h>

#include "console/test_backend.h"
#include "game/game.h"
#include "tests/test_keys.h"

namespace game {

using namespace console::test_keys;

// A game state whose races are recorded in `log`.
inline GameState recording_state(progress::ProgressLog& log) {
    GameState state;
    state.progress_log = &log;
    return state;
}

class GameTest : public ::testing::Test {
  protected:
    // Runs the screens from `first` until the program ends or the key
    // script is used up; returns whether the program ended.
    bool run_from(GameScreen first) {
        try {
            run_screens(terminal.console, state, first);
            return true;
        } catch (const console::ScriptExhausted&) {
            return false;
        }
    }

    // Runs exactly one screen and returns the screen it names.
    GameScreen run_one(GameScreen screen) { return run_screen(screen, terminal.console, state); }

    std::string row(int r) const { return terminal.row(r); }
    void type(std::string_view text) { terminal.backend.type(text); }
    void press(console::Key key) { terminal.backend.press(key); }

    console::TestTerminal terminal;
    progress::MemoryProgressLog progress_log;
    GameState state = recording_state(progress_log);
};

}  // namespace game
