// The draw of an item number, shared by the two races and the word practice
// page: never the same number twice in a row, across all three. With
// --adapt the draw favours the items that hold a focus key.
#pragma once

#include <bitset>

#include "console/console.h"
#include "game/state.h"
#include "game/tables.h"

namespace game {

// The items of a draw (numbers 1 to the letter pool's length) that hold a
// focus key, and the share of the draws that go to them: none without
// --adapt, or when the items hold none or all of the focus keys.
struct FocusItems {
    std::bitset<letter_pool.size() + 1> items;
    float share = 0;
};

// The letters of the level's share that are focus keys. Their share of the
// draws makes each come up three times as often as in the plain draw, and
// takes at most half of the draws, so that every other letter keeps at
// least half its plain chance; a share of few letters with many focus
// keys among them gets less than three times.
FocusItems focus_letters(const GameState& state);

// The words of the level's list that hold a focus key, drawn half of the
// time, besides their chance in the plain draw of the other half.
FocusItems focus_words(const GameState& state);

// A whole number from 1 to n, drawn again while it equals the last drawn
// index, which it then becomes. Each draw takes one random number: below
// the focus share it picks one of the focus items, and above it the whole
// range; without a focus share it is the plain draw of every item.
int draw_item_number(console::Console& console, GameState& state, int n,
                     const FocusItems& focus = {});

}  // namespace game
