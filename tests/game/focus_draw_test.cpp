// The draw with --adapt: the focus keys' letters and words come up more
// often, every item keeps a chance, and without focus keys the draw is
// the plain one, number for number.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/test_backend.h"
#include "game/item_draw.h"
#include "game/tables.h"

namespace game {
namespace {

constexpr int draws = 20'000;

GameState state_of(int level, std::string focus_keys) {
    GameState state;
    state.level = level;
    state.pool_size = pool_size_for(level);
    state.focus_keys = std::move(focus_keys);
    return state;
}

// How often each item came up in `draws` draws from seed 7.
std::array<int, letter_pool.size() + 1> counts(GameState state, int n, const FocusItems& focus) {
    console::TestTerminal terminal;
    terminal.console.reseed(7);
    std::array<int, letter_pool.size() + 1> seen{};
    for (int i = 0; i < draws; ++i) {
        ++seen[static_cast<std::size_t>(draw_item_number(terminal.console, state, n, focus))];
    }
    return seen;
}

TEST(FocusDraw, WithoutFocusKeysEveryDrawIsThePlainOne) {
    for (const std::string& keys : {std::string(), std::string("z"), std::string("asdfjkl;")}) {
        SCOPED_TRACE(keys);
        GameState state = state_of(1, keys);
        console::TestTerminal plain;
        console::TestTerminal focused;
        plain.console.reseed(3);
        focused.console.reseed(3);
        GameState plain_state = state;
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(
                draw_item_number(focused.console, state, state.pool_size, focus_letters(state)),
                draw_item_number(plain.console, plain_state, state.pool_size));
        }
    }
}

// Three times as often as the plain draw's 1/N, while a focus share of
// at most a half leaves every other letter at least half its chance.
TEST(FocusDraw, FocusLettersComeUpAboutThreeTimesAsOften) {
    const struct {
        int level;
        const char* focus_keys;
        float least_gain;  // of each focus letter over its plain chance
    } cases[] = {
        {7, "eq", 2.5f},     // 2 of 20
        {16, "q;QZ", 2.5f},  // 4 of 69
        {7, "eqxz", 2.5f},   // x and z are not in level 7's share
        // A letter never falls twice in a row, which takes more from a
        // letter the more often it comes: 3 x 1/8 is 3/8.
        {1, "a", 2.0f},
        {1, "asdf", 1.4f},  // 4 of 8: half the draws go to them at most
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.focus_keys);
        GameState state = state_of(row.level, row.focus_keys);
        const FocusItems focus = focus_letters(state);
        const auto seen = counts(state, state.pool_size, focus);
        const float plain = static_cast<float>(draws) / static_cast<float>(state.pool_size);
        for (int item = 1; item <= state.pool_size; ++item) {
            SCOPED_TRACE(letter_pool[static_cast<std::size_t>(item - 1)]);
            const float share = static_cast<float>(seen[static_cast<std::size_t>(item)]) / plain;
            if (focus.items[static_cast<std::size_t>(item)]) {
                EXPECT_GE(share, row.least_gain);
            } else {
                EXPECT_GE(share, 0.45f);
            }
        }
    }
}

TEST(FocusDraw, WordsWithAFocusKeyComeAtLeastHalfOfTheTime) {
    const struct {
        int level;
        const char* focus_keys;
    } cases[] = {{7, "q"}, {7, "e"}, {3, "k"}, {12, "?"}, {12, "zy"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.focus_keys);
        GameState state = state_of(row.level, row.focus_keys);
        const auto seen = counts(state, words_per_level, focus_words(state));
        int focused = 0;
        for (int item = 1; item <= words_per_level; ++item) {
            if (std::string_view(word(row.level, item)).find_first_of(row.focus_keys) !=
                std::string_view::npos) {
                focused += seen[static_cast<std::size_t>(item)];
            }
            EXPECT_GT(seen[static_cast<std::size_t>(item)], 0) << word(row.level, item);
        }
        EXPECT_GE(focused, draws / 2);
    }
}

TEST(FocusDraw, AListWithoutAFocusKeyOrAllOfItIsDrawnPlainly) {
    for (const char* keys : {"z", "?"}) {
        SCOPED_TRACE(keys);
        GameState state = state_of(12, keys);
        GameState plain = state_of(12, "");
        EXPECT_EQ(counts(state, words_per_level, focus_words(state)),
                  counts(plain, words_per_level, {}));
    }
}

}  // namespace
}  // namespace game
