// The figures of the report as they are read from the database, kept to
// what the programs could have written. The file is the player's own, but
// another program, an editor or a damaged disk may have left anything in
// any column: text where a number belongs, a count below zero or past
// 2^63, a speed of 1e300. Counts are read as whole numbers from 0 to 2^53
// (exact in a double, and far from overflowing when added up), speeds,
// accuracy and scores as finite numbers in their range; a value that is no
// number at all is missing, and a row that needs it is skipped.
#pragma once

#include <cstdint>
#include <optional>

#include "keyboard/layout.h"
#include "progress/store/connection.h"

namespace progress {

inline constexpr std::int64_t highest_count = std::int64_t{1} << 53;
// Far beyond any typist, and still four digits in the chart.
inline constexpr float highest_words_per_minute = 9999;
inline constexpr float highest_score = 9'999'999;
// The game's levels, 1 to 16.
inline constexpr int level_count = 16;

// A count in 0 to highest_count: a number below is 0, one above is the
// highest; nothing for a value that is no number.
std::optional<std::int64_t> stored_count(const Statement& row, int column);

// Two counts added, the sum kept at highest_count.
constexpr std::int64_t added_counts(std::int64_t a, std::int64_t b) {
    return a + b < highest_count ? a + b : highest_count;
}

// A number put into [0, highest]; nothing for a value that is no number
// (nor for NULL, where a figure may be missing).
std::optional<float> stored_figure(const Statement& row, int column, float highest);

// A level of the game, or nothing for anything else.
std::optional<int> stored_level(const Statement& row, int column);

// A code-page-437 code (0 to 255), or nothing for anything else.
std::optional<unsigned char> stored_character(const Statement& row, int column);

// The layout a record names. Records written before layouts were kept
// (NULL, or an empty name) were typed on the US layout; a name this
// version does not know is read as the US layout too.
keyboard::Layout stored_layout(const Statement& row, int column);

}  // namespace progress
