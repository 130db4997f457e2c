// The per-day sums of the keys, read from a connection open in a read
// transaction: each character's counts and times of a day (a database of
// version 1 has no time columns, and reads as no times), and the wrong
// keys typed for it. The report, --adapt and the class report read them
// through here, so that each judges the keys on the same figures.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/store/connection.h"
#include "progress/store/history.h"
#include "progress/store/schema.h"

namespace progress {

// The columns of the days' counts: character, came up, typed right, and
// the number and sum of the times.
std::string day_count_columns(SchemaState schema);

// One character's counts of a day, as a row of those columns gives them
// from column `first` on; nothing for a row that cannot be read. A time is
// read as a count, in milliseconds.
struct DayCounts {
    unsigned char character = 0;
    CharacterKeys keys;
};
std::optional<DayCounts> day_counts(const Statement& row, int first);

// The counts added up, each kept at the highest count.
void add_keys(CharacterKeys& sum, const CharacterKeys& keys);

// Every character's keys of each day from `since` ("YYYY-MM-DD") on, both
// programs added up, the latest day first (and in code order within a day).
std::vector<DayCharacterKeys> read_daily_keys(Connection& connection, SchemaState schema,
                                              std::string_view since);

// The first and the last week with keys, both programs added up; days
// whose text is no real date are passed over. Both are none when no day
// is left.
struct KeyWeeks {
    std::optional<WeekKeys> first;
    std::optional<WeekKeys> last;
};
KeyWeeks read_key_weeks(Connection& connection, SchemaState schema);

}  // namespace progress
