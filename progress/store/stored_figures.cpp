// Reading a figure: SQLite's storage class first, then its range.
#include "progress/store/stored_figures.h"

#include <algorithm>
#include <cmath>

namespace progress {

namespace {

// SQLite types each value and not the column, so a column declared INTEGER or REAL can still hold
// text or a blob. Those and NULL are no numbers.
bool is_number(const Statement& row, int column) {
    const int type = row.type(column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// A whole number in [lowest, highest], or nothing.
std::optional<std::int64_t> whole_number(const Statement& row, int column, std::int64_t lowest,
                                         std::int64_t highest) {
    // A fraction is not rounded: a stored 2.5 is no level or character.
    if (row.type(column) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    const std::int64_t value = row.number(column);
    return value >= lowest && value <= highest ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<std::int64_t> stored_count(const Statement& row, int column) {
    // A count out of range is moved to the nearest limit and still counts: -5 is read as 0.
    if (row.type(column) == SQLITE_INTEGER) {
        return std::clamp(row.number(column), std::int64_t{0}, highest_count);
    }
    if (row.type(column) == SQLITE_FLOAT) {
        // SQLite keeps no NaN; an infinity is clamped like any other number.
        const double value = std::clamp(row.real(column), 0.0, double{highest_count});
        return static_cast<std::int64_t>(value);
    }
    return std::nullopt;
}

std::optional<float> stored_figure(const Statement& row, int column, float highest) {
    if (!is_number(row, column)) {
        return std::nullopt;
    }
    // Clamped while still a double, so a huge value is cut to `highest` before it is narrowed to
    // float.
    return static_cast<float>(std::clamp(row.real(column), 0.0, double{highest}));
}

// Unlike a count, a level outside 1 to level_count gives nothing, as the nearest level would be a
// different one.
std::optional<int> stored_level(const Statement& row, int column) {
    const auto level = whole_number(row, column, 1, level_count);
    return level ? std::optional(static_cast<int>(*level)) : std::nullopt;
}

std::optional<unsigned char> stored_character(const Statement& row, int column) {
    // The range is that of unsigned char; without it the cast would turn 256 into 0.
    const auto code = whole_number(row, column, 0, 255);
    return code ? std::optional(static_cast<unsigned char>(*code)) : std::nullopt;
}

// Never fails: a NULL, a value that is not text and a name parse_layout does not know are all read
// as the US layout.
keyboard::Layout stored_layout(const Statement& row, int column) {
    if (row.type(column) != SQLITE_TEXT) {
        return keyboard::Layout::us;
    }
    return keyboard::parse_layout(row.text(column)).value_or(keyboard::Layout::us);
}

}  // namespace progress
