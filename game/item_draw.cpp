// The draw of an item number.
#include "game/item_draw.h"

#include <algorithm>
#include <string>

#include "game/layout_levels.h"
#include "game/layout_pool.h"

namespace game {

namespace {

constexpr float greatest_focus_share = 0.5f;
constexpr float focus_letter_gain = 3;

// The n-th item (from 0) of the focus items.
int focus_item(const FocusItems& focus, int n) {
    for (std::size_t item = 1; item < focus.items.size(); ++item) {
        if (focus.items[item] && n-- == 0) {
            return static_cast<int>(item);
        }
    }
    return 1;
}

// One random number for one item: the plain draw, or its two parts.
int draw_once(console::Console& console, int n, const FocusItems& focus) {
    const float random = console.random_number();
    if (focus.share == 0) {
        return static_cast<int>(console::whole_part(random * static_cast<float>(n))) + 1;
    }
    if (random < focus.share) {
        const int count = static_cast<int>(focus.items.count());
        const auto pick =
            static_cast<int>(console::whole_part(random / focus.share * static_cast<float>(count)));
        return focus_item(focus, std::min(pick, count - 1));
    }
    const float rest = (random - focus.share) / (1 - focus.share);
    const auto pick = static_cast<int>(console::whole_part(rest * static_cast<float>(n))) + 1;
    return std::min(pick, n);
}

bool holds_focus_key(const GameState& state, std::string_view text) {
    return text.find_first_of(state.focus_keys) != std::string_view::npos;
}

}  // namespace

// A share a of the draws to F focus letters of N gives each a / F + (1 -
// a) / N; three times 1 / N asks for a = 2F / (N - F).
FocusItems focus_letters(const GameState& state) {
    FocusItems focus;
    const std::string pool = layout_letter_pool(state.layout);
    for (int item = 1; item <= state.pool_size; ++item) {
        const char letter = pool[static_cast<std::size_t>(item - 1)];
        focus.items[static_cast<std::size_t>(item)] =
            holds_focus_key(state, std::string_view(&letter, 1));
    }
    const auto count = static_cast<float>(focus.items.count());
    const auto others = static_cast<float>(state.pool_size) - count;
    if (count > 0 && others > 0) {
        focus.share = std::min(greatest_focus_share, (focus_letter_gain - 1) * count / others);
    }
    return focus;
}

FocusItems focus_words(const GameState& state) {
    FocusItems focus;
    for (int item = 1; item <= words_per_level; ++item) {
        focus.items[static_cast<std::size_t>(item)] =
            holds_focus_key(state, layout_word(state.layout, state.level, item));
    }
    const std::size_t count = focus.items.count();
    if (count > 0 && count < words_per_level) {
        focus.share = greatest_focus_share;
    }
    return focus;
}

int draw_item_number(console::Console& console, GameState& state, int n, const FocusItems& focus) {
    int k = 0;
    do {
        k = draw_once(console, n, focus);
    } while (k == state.last_drawn_index && n > 1);
    state.last_drawn_index = k;
    return k;
}

}  // namespace game
