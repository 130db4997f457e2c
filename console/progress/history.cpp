// The report's queries. Every figure comes from the stored records; the
// accuracy of a race is worked out from its keys, as the game shows none.
#include "console/progress/history.h"

#include <algorithm>
#include <chrono>

#include "console/progress/connection.h"
#include "console/progress/schema.h"

namespace progress {

namespace {

using console::RaceKind;
using console::SkillLevel;

// Both kinds of session share their first five columns, so that one
// ordering serves both: time, words per minute, right and wrong keys, id.
constexpr std::string_view race_columns = R"sql(
SELECT r.time AS time, q.words_per_minute AS words_per_minute,
       q.keystrokes - q.errors AS right_keys, q.errors AS wrong_keys, r.id AS id,
       q.level, q.skill_level, q.race_kind, q.score
FROM records r JOIN races q ON q.record_id = r.id
)sql";

// session_of reads these by position, so a column moved or inserted here must be moved there too.
constexpr std::string_view session_columns = R"sql(
SELECT r.time AS time, s.words_per_minute AS words_per_minute,
       s.keystrokes - s.errors AS right_keys, s.errors AS wrong_keys, r.id AS id,
       s.accuracy, s.practice_file, s.typing_seconds
FROM records r JOIN sessions s ON s.record_id = r.id
)sql";

// Descending order makes the limit keep the newest 30; read_sessions then turns them round.
constexpr std::string_view latest_sessions = "ORDER BY time DESC, id DESC LIMIT 30";
// Sessions without a speed are left out, and of equal speeds the latest wins.
constexpr std::string_view best_speed =
    "WHERE words_per_minute IS NOT NULL ORDER BY words_per_minute DESC, time DESC, id DESC "
    "LIMIT 1";
// The 1.0 forces real division: 45 right and 5 wrong give 0.9, where SQLite's integer division
// would give 0 for all but a faultless session. The WHERE keeps out sessions without keys, whose
// divisor would be 0.
constexpr std::string_view best_accuracy =
    "WHERE right_keys + wrong_keys > 0 ORDER BY 1.0 * right_keys / (right_keys + wrong_keys) "
    "DESC, time DESC, id DESC LIMIT 1";

// Keeps a null column apart from a real 0, so that an unmeasured speed is not shown as a speed of
// 0.
std::optional<float> optional_real(const Statement& row, int column) {
    if (row.is_null(column)) {
        return std::nullopt;
    }
    return static_cast<float>(row.real(column));
}

ChartSession race_of(const Statement& row) {
    ChartSession race;
    race.time = row.text(0);
    race.words_per_minute = optional_real(row, 1);
    const std::int64_t right = row.number(2), wrong = row.number(3);
    // 190 right and 10 wrong keys give 95 percent; without keys there is nothing to divide by and
    // the accuracy stays unset.
    if (right + wrong > 0) {
        race.accuracy = static_cast<float>(right) * 100.0f / static_cast<float>(right + wrong);
    }
    race.level = static_cast<int>(row.number(5));
    race.skill_level = skill_level_of(row.text(6));
    // Any text other than "words" reads as letters.
    race.race_kind = row.text(7) == "words" ? RaceKind::words : RaceKind::letters;
    race.score = static_cast<float>(row.real(8));
    return race;
}

ChartSession session_of(const Statement& row) {
    ChartSession session;
    session.time = row.text(0);
    session.words_per_minute = optional_real(row, 1);
    // The query delivers keystrokes less errors, so adding the errors back restores the stored
    // total.
    session.keystrokes = row.number(2) + row.number(3);
    session.errors = row.number(3);
    if (session.keystrokes > 0) {
        session.accuracy = static_cast<float>(row.real(5));
    }
    session.practice_file = row.text(6);
    session.typing_seconds = row.number(7);
    return session;
}

// The sessions of the program that the tail of the query picks, in its order.
std::vector<ChartSession> sessions(Connection& connection, Program program, std::string_view tail) {
    const bool races = program == Program::quilldrift;
    // The inner query gives the columns their shared names, which the WHERE and ORDER BY of the
    // tail then use. The program is filtered inside, where r is still visible, and so before the
    // tail's LIMIT counts any rows.
    Statement query =
        connection.prepare("SELECT * FROM (" + std::string(races ? race_columns : session_columns) +
                           "WHERE r.program = ?1) " + std::string(tail));
    query.bind(1, program_name(program));
    std::vector<ChartSession> found;
    while (query.step()) {
        found.push_back(races ? race_of(query) : session_of(query));
    }
    return found;
}

std::optional<ChartSession> first_of(std::vector<ChartSession> found) {
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void read_sessions(Connection& connection, History& history) {
    history.latest = sessions(connection, history.program, latest_sessions);
    // Picked newest first, kept oldest first.
    std::reverse(history.latest.begin(), history.latest.end());
    history.best_speed = first_of(sessions(connection, history.program, best_speed));
    history.best_accuracy = first_of(sessions(connection, history.program, best_accuracy));
}

void read_counts(Connection& connection, History& history) {
    Statement count =
        connection.prepare("SELECT count(*), min(time) FROM records WHERE program = ?");
    count.bind(1, program_name(history.program));
    // An aggregate without GROUP BY yields one row even when no record matches, with a count of 0.
    if (count.step()) {
        history.sessions = count.number(0);
        history.first_time = count.text(1);
    }
}

// The first ten characters are the date, the part compared with the day column. The view points
// into history.keys_since, which must stay unchanged while the view is in use.
std::string_view window_day(const History& history) {
    return std::string_view(history.keys_since).substr(0, 10);
}

void read_characters(Connection& connection, History& history) {
    Statement query = connection.prepare(
        "SELECT character, sum(came_up), sum(typed_right) FROM daily_characters "
        "WHERE program = ? AND day >= ? GROUP BY character");
    query.bind(1, program_name(history.program)).bind(2, window_day(history));
    while (query.step()) {
        // Grouping gives one row for each character, so its sums are assigned, not added.
        // Characters without a row in the window keep their initial counts.
        CharacterKeys& keys = history.characters[static_cast<unsigned char>(query.number(0))];
        keys.came_up = query.number(1);
        keys.typed_right = query.number(2);
    }
}

void read_confusions(Connection& connection, History& history) {
    Statement query = connection.prepare(
        "SELECT expected, typed, sum(times) AS n FROM daily_wrong_keys WHERE program = ? AND "
        "day >= ? GROUP BY expected, typed ORDER BY n DESC, expected, typed");
    query.bind(1, program_name(history.program)).bind(2, window_day(history));
    while (query.step()) {
        Confusion confusion;
        confusion.expected = static_cast<unsigned char>(query.number(0));
        // Added up, because one expected character has a row for each character typed in its
        // place: 3 times one and 2 times another make 5 wrong.
        history.characters[*confusion.expected].typed_wrong += query.number(2);
        confusion.typed = static_cast<unsigned char>(query.number(1));
        confusion.times = query.number(2);
        history.confusions.push_back(confusion);
    }
}

// The query has no program filter, as only races have scores; load_history calls it for quilldrift
// alone.
void read_best_scores(Connection& connection, History& history) {
    Statement query = connection.prepare(
        "SELECT level, skill_level, max(score) FROM races GROUP BY level, skill_level");
    while (query.step()) {
        history.best_scores.push_back({static_cast<int>(query.number(0)),
                                       skill_level_of(query.text(1)),
                                       static_cast<float>(query.real(2))});
        history.highest_level = std::max(history.highest_level, history.best_scores.back().level);
    }
    // Sorted here because GROUP BY promises no order, and because skill levels are stored as text,
    // which SQL would order by spelling instead of by the order of the enum.
    std::sort(history.best_scores.begin(), history.best_scores.end(),
              [](const BestScore& a, const BestScore& b) {
                  return a.level != b.level ? a.level < b.level : a.skill_level < b.skill_level;
              });
}

}  // namespace

std::string key_window_start(const console::LocalTime& now) {
    using namespace std::chrono;
    // Today is itself a day of the window, hence one day less. Subtracting from sys_days carries
    // over month and year ends: with a window of 30 days, 10 March 2024 would lead back 29 days to
    // 10 February.
    const year_month_day date{sys_days{year{now.year} / month{static_cast<unsigned>(now.month)} /
                                       day{static_cast<unsigned>(now.day)}} -
                              days{key_window_days - 1}};
    // The fields not set below stay zero.
    console::LocalTime start{};
    start.year = static_cast<int>(date.year());
    start.month = static_cast<int>(static_cast<unsigned>(date.month()));
    start.day = static_cast<int>(static_cast<unsigned>(date.day()));
    return console::record_time_text(start);
}

History load_history(const StoreOptions& options, Program program, const console::LocalTime& now) {
    History history;
    history.program = program;
    // Set before the early returns, so an empty history also tells its window; read_characters and
    // read_confusions take their first day from it.
    history.keys_since = key_window_start(now);
    // A file that is not there is an empty history; one that cannot even
    // be looked at is SQLite's to report.
    std::error_code unknown;
    if (!std::filesystem::exists(options.file, unknown) && !unknown) {
        return history;
    }
    std::string why;
    const SqliteLibrary* sqlite = load_sqlite(options.library, why);
    if (sqlite == nullptr) {
        throw StoreError(why, Retry::never);
    }
    try {
        Connection connection(*sqlite, options.file, OpenMode::read_only, options.busy_timeout);
        if (check_schema(connection, options.file) == SchemaState::empty) {
            return history;
        }
        // One transaction around all the queries lets them see the same state of the database.
        // Without it, a record written by the other program in between could be in the count but
        // missing from the keys, or the reverse.
        connection.execute("BEGIN");
        read_counts(connection, history);
        read_sessions(connection, history);
        read_characters(connection, history);
        read_confusions(connection, history);
        if (program == Program::quilldrift) {
            read_best_scores(connection, history);
        }
        connection.execute("COMMIT");
    } catch (const DatabaseError& error) {
        throw describe(error, options.file, Access::reading);
    }
    return history;
}

}  // namespace progress
