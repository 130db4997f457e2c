// Reading the per-day sums of the keys. The counts are added up here
// rather than by SQL's sum(), which fails on an overflow.
#include "progress/store/daily_keys.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "progress/names.h"
#include "progress/store/record_time.h"
#include "progress/store/stored_figures.h"

namespace progress {

namespace {

// The keys of each day and character.
using DaysKeys = std::map<std::pair<std::string, unsigned char>, CharacterKeys>;

// The rows of both programs, named so that SQLite reaches a stretch of days
// through the tables' key (program, day, ...): the wrong keys of a long
// history are the bulk of the sums, and are not read all.
std::string both_programs() {
    return "program IN ('" + std::string(program_name(Program::quilldrift)) + "', '" +
           std::string(program_name(Program::keyhaven)) + "')";
}

void read_daily_characters(Connection& connection, SchemaState schema, std::string_view since,
                           DaysKeys& days) {
    Statement query =
        connection.prepare("SELECT day, " + day_count_columns(schema) +
                           " FROM daily_characters WHERE " + both_programs() + " AND day >= ?");
    query.bind(1, since);
    while (query.step()) {
        if (const std::optional<DayCounts> counts = day_counts(query, 1)) {
            add_keys(days[{query.text(0), counts->character}], counts->keys);
        }
    }
}

void read_daily_wrong_keys(Connection& connection, std::string_view since, DaysKeys& days) {
    Statement query =
        connection.prepare("SELECT day, expected, times FROM daily_wrong_keys WHERE " +
                           both_programs() + " AND day >= ?");
    query.bind(1, since);
    while (query.step()) {
        const std::optional<unsigned char> expected = stored_character(query, 1);
        const std::optional<std::int64_t> times = stored_count(query, 2);
        if (expected && times) {
            CharacterKeys wrong;
            wrong.typed_wrong = *times;
            add_keys(days[{query.text(0), *expected}], wrong);
        }
    }
}

// One end of the history's weeks as it is found: the week kept so far,
// which a week further towards that end takes the place of.
enum class End { first, last };

struct WeekEnd {
    End end;
    std::optional<std::chrono::sys_days> monday;
    WeekKeys keys;

    // Whether a row of the week of `day` goes into this one, which it
    // starts anew when it lies further towards the end.
    bool takes(std::chrono::sys_days day) {
        const std::chrono::sys_days week = monday_of(day);
        if (!monday || (end == End::first ? week < *monday : week > *monday)) {
            monday = week;
            keys = WeekKeys{day_text(week), {}};
        }
        return week == *monday;
    }
};

void read_week_characters(Connection& connection, SchemaState schema, WeekEnd& first,
                          WeekEnd& last) {
    Statement query = connection.prepare("SELECT day, " + day_count_columns(schema) +
                                         " FROM daily_characters WHERE " + both_programs());
    while (query.step()) {
        const std::optional<std::chrono::sys_days> day = calendar_day(query.text(0));
        const std::optional<DayCounts> counts = day_counts(query, 1);
        if (!day || !counts) {
            continue;
        }
        for (WeekEnd* end : {&first, &last}) {
            if (end->takes(*day)) {
                add_keys(end->keys.characters[counts->character], counts->keys);
            }
        }
    }
}

// The wrong keys of a week found, which make no week of their own: those of
// the days from its Monday to the next, as the days' text sorts.
void read_week_wrong_keys(Connection& connection, WeekEnd& end) {
    if (!end.monday) {
        return;
    }
    Statement query =
        connection.prepare("SELECT day, expected, times FROM daily_wrong_keys WHERE " +
                           both_programs() + " AND day >= ?1 AND day < ?2");
    query.bind(1, day_text(*end.monday)).bind(2, day_text(*end.monday + std::chrono::days{7}));
    while (query.step()) {
        const std::optional<std::chrono::sys_days> day = calendar_day(query.text(0));
        const std::optional<unsigned char> expected = stored_character(query, 1);
        const std::optional<std::int64_t> times = stored_count(query, 2);
        if (day && monday_of(*day) == *end.monday && expected && times) {
            CharacterKeys& keys = end.keys.characters[*expected];
            keys.typed_wrong = added_counts(keys.typed_wrong, *times);
        }
    }
}

std::optional<WeekKeys> found(WeekEnd& end) {
    return end.monday ? std::optional(std::move(end.keys)) : std::nullopt;
}

}  // namespace

std::string day_count_columns(SchemaState schema) {
    return schema == SchemaState::version_1 ? "character, came_up, typed_right, 0, 0"
                                            : "character, came_up, typed_right, timed, time_ms";
}

std::optional<DayCounts> day_counts(const Statement& row, int first) {
    const std::optional<unsigned char> character = stored_character(row, first);
    std::array<std::int64_t, 4> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto count = stored_count(row, first + 1 + static_cast<int>(i));
        if (!count) {
            return std::nullopt;
        }
        counts[i] = *count;
    }
    if (!character) {
        return std::nullopt;
    }
    return DayCounts{*character, {counts[0], counts[1], 0, counts[2], counts[3]}};
}

void add_keys(CharacterKeys& sum, const CharacterKeys& keys) {
    sum.came_up = added_counts(sum.came_up, keys.came_up);
    sum.typed_right = added_counts(sum.typed_right, keys.typed_right);
    sum.typed_wrong = added_counts(sum.typed_wrong, keys.typed_wrong);
    sum.timed = added_counts(sum.timed, keys.timed);
    sum.time_ms = added_counts(sum.time_ms, keys.time_ms);
}

std::vector<DayCharacterKeys> read_daily_keys(Connection& connection, SchemaState schema,
                                              std::string_view since) {
    DaysKeys days;
    read_daily_characters(connection, schema, since, days);
    read_daily_wrong_keys(connection, since, days);
    std::vector<DayCharacterKeys> found;
    for (const auto& [day_and_character, keys] : days) {
        found.push_back({day_and_character.first, day_and_character.second, keys});
    }
    std::stable_sort(
        found.begin(), found.end(),
        [](const DayCharacterKeys& a, const DayCharacterKeys& b) { return a.day > b.day; });
    return found;
}

KeyWeeks read_key_weeks(Connection& connection, SchemaState schema) {
    WeekEnd first{End::first, std::nullopt, {}};
    WeekEnd last{End::last, std::nullopt, {}};
    read_week_characters(connection, schema, first, last);
    read_week_wrong_keys(connection, first);
    if (last.monday == first.monday) {
        last.keys = first.keys;
    } else {
        read_week_wrong_keys(connection, last);
    }
    return {found(first), found(last)};
}

}  // namespace progress
