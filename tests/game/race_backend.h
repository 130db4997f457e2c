// A test terminal for the falling races. It keeps the screen as it was at
// every present, with the virtual time it was shown at; it can make drawing
// slow; and it can stand in for a typist who reads the falling item off
// the screen and answers when its copy has fallen to a given row.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/test_backend.h"
#include "game/game.h"
#include "game/item_draw.h"
#include "game/page_keys.h"
#include "game/tables.h"
#include "tests/game/game_fixture.h"
#include "tests/test_keys.h"

namespace game {

using namespace console::test_keys;

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

inline constexpr int letter_column = 36;
inline constexpr int word_column = 39;

// The row of the falling copy in `column`: the highest of rows 2 to 20 that
// shows the target slot's character there; 0 while the slot is empty.
inline int fall_row_on(const console::Screen& screen, int column) {
    const auto target = screen.cell(20, column).character;
    if (target == ' ') {
        return 0;
    }
    for (int row = 2; row <= 20; ++row) {
        if (screen.cell(row, column).character == target) {
            return row;
        }
    }
    return 0;
}

// The characters from `column` up to the first blank.
inline std::string word_at(const console::Screen& screen, int row, int column) {
    std::string text = screen.row_text(row).substr(static_cast<std::size_t>(column - 1));
    return text.substr(0, text.find(' '));
}

class RaceBackend : public console::TestBackend {
  public:
    // Answers a poll from what is on the screen, or gives no key.
    using Typist = std::function<std::optional<console::Key>(const console::Screen&)>;

    struct Frame {
        nanoseconds at;
        console::Screen screen;
    };

    void present(const console::Screen& screen) override {
        TestBackend::present(screen);
        m_screen = screen;
        if (m_record_frames) {
            m_frames.push_back(Frame{elapsed(), screen});
        }
        advance(m_drawing_time);
    }

    // Scripted keys come first; the typist answers when they are used up,
    // a moment after it saw the screen, as a quick typist would: answering
    // at the very poll that showed an item would play a race of hundreds of
    // thousands of items, as the race no longer pauses at a hit.
    static constexpr milliseconds typist_reaction{20};
    std::optional<console::Key> read_key(console::SteadyTime deadline) override {
        if (keys_left() == 0 && m_typist) {
            if (auto key = m_typist(m_screen)) {
                press(*key, typist_reaction);
            }
        }
        return TestBackend::read_key(deadline);
    }

    console::LocalTime local_now() override {
        const console::LocalTime time = TestBackend::local_now();
        advance(std::exchange(m_clock_step, nanoseconds{}));
        return time;
    }

    // Moves the clock on by `step` right after its next reading, as when a
    // second turns between two readings of the clock text.
    void move_clock_after_next_reading(nanoseconds step) { m_clock_step = step; }

    void record_frames() { m_record_frames = true; }
    void set_drawing_time(nanoseconds length) { m_drawing_time = length; }
    void set_typist(Typist typist) { m_typist = std::move(typist); }
    const std::vector<Frame>& frames() const { return m_frames; }

  private:
    console::Screen m_screen;
    bool m_record_frames = false;
    std::vector<Frame> m_frames;
    nanoseconds m_drawing_time{};
    nanoseconds m_clock_step{};
    Typist m_typist;
};

// When the falling copy reached each new row: the start of every fall step.
struct FallMove {
    nanoseconds at;
    int row;
    std::string item;
};

inline bool shows_hit_arrow(const console::Screen& screen, int column) {
    for (int row = 2; row <= 19; ++row) {
        if (screen.cell(row, column).character == 24) {
            return true;
        }
    }
    return false;
}

// The frame drawn at a hit, with the arrow over the caught copy, is passed
// over; the arrow may still stand while the next item falls.
inline std::vector<FallMove> fall_moves(const std::vector<RaceBackend::Frame>& frames, int column) {
    std::vector<FallMove> moves;
    for (const auto& frame : frames) {
        const int row = fall_row_on(frame.screen, column);
        const std::string item = word_at(frame.screen, 20, column);
        const bool at_a_hit =
            shows_hit_arrow(frame.screen, column) && !moves.empty() && moves.back().item == item;
        if (row == 0 || at_a_hit) {
            continue;
        }
        const bool same_item = !moves.empty() && moves.back().item == item;
        // Once a copy is caught its target slot alone still shows the item;
        // a copy reaches the slot only from row 19.
        if (row == 20 && !(same_item && moves.back().row == 19)) {
            continue;
        }
        if (!same_item || moves.back().row != row) {
            moves.push_back(FallMove{frame.at, row, item});
        }
    }
    return moves;
}

// Types the letter in the target slot once its copy has fallen to `row`.
inline RaceBackend::Typist letter_typist(int row = 2) {
    return [row](const console::Screen& screen) -> std::optional<console::Key> {
        if (fall_row_on(screen, letter_column) != row) {
            return std::nullopt;
        }
        return console::keys::character(screen.cell(20, letter_column).character);
    };
}

// Types the word in the target slot without a fault, once its copy has
// fallen to `row`, and confirms it with the space bar.
inline RaceBackend::Typist word_typist(int row = 2) {
    return [row](const console::Screen& screen) -> std::optional<console::Key> {
        if (fall_row_on(screen, word_column) != row) {
            return std::nullopt;
        }
        const std::string word = word_at(screen, 20, word_column);
        const std::string typed = word_at(screen, 21, word_column);
        if (typed == word) {
            return console::keys::space;
        }
        if (word.starts_with(typed)) {
            return console::keys::character(static_cast<unsigned char>(word[typed.size()]));
        }
        return std::nullopt;
    };
}

// A typist for the first `count` items of a race only; at the next item it
// presses `then` once (if given) and then types nothing more. An item is
// told from the last by its target slot and its status line.
inline RaceBackend::Typist for_items(RaceBackend::Typist typist, int count,
                                     std::optional<console::Key> then = std::nullopt) {
    struct Progress {
        std::string item;
        int seen = 0;
    };
    auto progress = std::make_shared<Progress>();
    return [typist = std::move(typist), count, then,
            progress](const console::Screen& screen) mutable -> std::optional<console::Key> {
        const std::string item = screen.row_text(20) + screen.row_text(23);
        if (item != progress->item) {
            progress->item = item;
            ++progress->seen;
        }
        if (progress->seen <= count) {
            return typist(screen);
        }
        return std::exchange(then, std::nullopt);
    };
}

// A seed after which the first word of a level-1 word race is `wanted`.
inline std::int32_t seed_for_first_word(std::string_view wanted) {
    console::TestTerminal scratch;
    for (std::int32_t seed = 0; seed < 100000; ++seed) {
        scratch.console.reseed(seed);
        GameState draws;
        if (word(1, draw_item_number(scratch.console, draws, words_per_level)) == wanted) {
            return seed;
        }
    }
    ADD_FAILURE() << "no seed starts with " << wanted;
    return 0;
}

// One game on the race terminal.
struct RaceRig {
    GameScreen run_one(GameScreen screen) { return run_screen(screen, console, state); }

    // Runs screens from `first` until the program ends or the script and
    // the typist have no key left for a page that waits.
    bool run_from(GameScreen first) {
        try {
            run_screens(console, state, first);
            return true;
        } catch (const console::ScriptExhausted&) {
            return false;
        }
    }

    std::string row(int r) const {
        std::string text = console.screen().row_text(r);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    std::string text_at(int r, int column, std::size_t length) const {
        return console.screen().row_text(r).substr(static_cast<std::size_t>(column - 1), length);
    }
    const console::Cell& cell(int r, int column) const { return console.screen().cell(r, column); }
    const console::Cursor& cursor() const { return console.screen().cursor(); }

    void press(console::Key key, milliseconds delay = {}) { backend.press(key, delay); }
    void type(std::string_view text, milliseconds delay = {}) { backend.type(text, delay); }

    void set_clock(int hour, int minute, int second) {
        backend.set_local_time(console::LocalTime{2026, 12, 22, hour, minute, second, 0});
    }
    void set_skill(SkillLevel skill) { state.skill_level = skill; }

    RaceBackend backend;
    console::Console console{backend};
    progress::MemoryProgressLog progress_log;
    GameState state = recording_state(progress_log);
};

class RaceTest : public ::testing::Test, protected RaceRig {};

}  // namespace game
