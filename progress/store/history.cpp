// The report's queries. Every figure comes from the stored records, read as
// stored_figures.h keeps them; the accuracy of a race is worked out from
// its keys, as the game shows none.
#include "progress/store/history.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <utility>

#include "progress/store/connection.h"
#include "progress/store/daily_keys.h"
#include "progress/store/database_checks.h"
#include "progress/store/schema.h"
#include "progress/store/stored_figures.h"

namespace progress {

namespace {

// Both kinds of session share their first six columns, so that one
// ordering serves both: time, words per minute, right and wrong keys, id,
// and the keys typed. The layout comes last (record_rows).
constexpr std::string_view race_columns = R"sql(
SELECT r.time AS time, q.words_per_minute AS words_per_minute,
       q.keystrokes - q.errors AS right_keys, q.errors AS wrong_keys, r.id AS id,
       q.keystrokes, q.level, q.skill_level, q.race_kind, q.score)sql";
constexpr std::string_view race_tables = "FROM records r JOIN races q ON q.record_id = r.id\n";
constexpr int race_layout_column = 10;

constexpr std::string_view session_columns = R"sql(
SELECT r.time AS time, s.words_per_minute AS words_per_minute,
       s.keystrokes - s.errors AS right_keys, s.errors AS wrong_keys, r.id AS id,
       s.keystrokes, s.accuracy, s.practice_file, s.typing_seconds)sql";
constexpr std::string_view session_tables =
    "FROM records r JOIN sessions s ON s.record_id = r.id\n";
constexpr int session_layout_column = 9;

// The program's records with their columns, and last the layout each was
// typed on, which a database of version 1 does not keep.
std::string record_rows(Program program, SchemaState schema) {
    const bool races = program == Program::quilldrift;
    const std::string_view layout =
        schema == SchemaState::version_1 ? ", NULL AS layout\n" : ", r.layout AS layout\n";
    return std::string(races ? race_columns : session_columns) + std::string(layout) +
           std::string(races ? race_tables : session_tables) + "WHERE r.program = ?1";
}

constexpr std::string_view latest_sessions = "ORDER BY time DESC, id DESC";

// The bests leave short records out in the query already, so that a page of
// them at the top costs no sort of every row; the reading still passes over
// any short one it is given.
std::string long_enough(Program program) {
    const std::int64_t keys = program == Program::quilldrift ? short_race_keys : short_session_keys;
    return "keystrokes >= " + std::to_string(keys);
}

std::string best_speed(Program program) {
    return "WHERE typeof(words_per_minute) IN ('integer', 'real') AND " + long_enough(program) +
           " ORDER BY words_per_minute DESC, time DESC, id DESC";
}

std::string best_accuracy(Program program) {
    return "WHERE right_keys + wrong_keys > 0 AND " + long_enough(program) +
           " ORDER BY 1.0 * right_keys / (right_keys + wrong_keys) DESC, time DESC, id DESC";
}

struct KeyCounts {
    std::int64_t typed = 0;
    std::int64_t wrong = 0;
};

// The keys typed and the wrong ones among them, which are no more than
// those typed.
std::optional<KeyCounts> key_counts(const Statement& row) {
    const std::optional<std::int64_t> typed = stored_count(row, 5);
    const std::optional<std::int64_t> wrong = stored_count(row, 3);
    if (!typed || !wrong) {
        return std::nullopt;
    }
    return KeyCounts{*typed, std::min(*wrong, *typed)};
}

// What a race and a practice session have alike: the time, the speed and
// the keys.
ChartSession chart_session(const Statement& row, const KeyCounts& keys, Program program) {
    ChartSession session;
    session.time = row.text(0);
    session.words_per_minute = stored_figure(row, 1, highest_words_per_minute);
    session.keystrokes = keys.typed;
    session.errors = keys.wrong;
    session.short_record = is_short(program, keys.typed);
    return session;
}

std::optional<ChartSession> race_of(const Statement& row) {
    const std::optional<KeyCounts> keys = key_counts(row);
    const std::optional<int> level = stored_level(row, 6);
    const std::optional<float> score = stored_figure(row, 9, highest_score);
    if (!keys || !level || !score) {
        return std::nullopt;
    }
    ChartSession race = chart_session(row, *keys, Program::quilldrift);
    if (keys->typed > 0) {
        race.accuracy = static_cast<float>(keys->typed - keys->wrong) * 100.0f /
                        static_cast<float>(keys->typed);
    }
    race.level = *level;
    race.skill_level = skill_level_of(row.text(7));
    race.race_kind = row.text(8) == "words" ? RaceKind::words : RaceKind::letters;
    race.score = *score;
    return race;
}

std::optional<ChartSession> session_of(const Statement& row) {
    const std::optional<KeyCounts> keys = key_counts(row);
    const std::optional<std::int64_t> typing_seconds = stored_count(row, 8);
    if (!keys || !typing_seconds) {
        return std::nullopt;
    }
    ChartSession session = chart_session(row, *keys, Program::keyhaven);
    if (session.keystrokes > 0) {
        session.accuracy = stored_figure(row, 6, 100);
    }
    session.practice_file = row.text(7);
    session.typing_seconds = *typing_seconds;
    return session;
}

// Whether the bests look at short records.
enum class Shorts { kept, passed_over };

std::optional<ChartSession> readable(const Statement& row, Program program, Shorts shorts) {
    const bool races = program == Program::quilldrift;
    std::optional<ChartSession> session = races ? race_of(row) : session_of(row);
    if (session && shorts == Shorts::passed_over && session->short_record) {
        return std::nullopt;
    }
    if (session) {
        session->layout = stored_layout(row, races ? race_layout_column : session_layout_column);
    }
    return session;
}

// Up to `wanted` sessions of the program that the tail of the query picks,
// in its order; rows that cannot be read as a session (and short ones, when
// asked) are passed over. The rows are asked for a page at a time, so that
// SQLite sorts no more of them than it must: a row passed over may cost one
// more page.
std::vector<ChartSession> sessions(Connection& connection, SchemaState schema, Program program,
                                   std::string_view tail, std::size_t wanted,
                                   Shorts shorts = Shorts::kept) {
    constexpr std::int64_t page_rows = chart_sessions;
    Statement query = connection.prepare("SELECT * FROM (" + record_rows(program, schema) + ") " +
                                         std::string(tail) + " LIMIT ?2 OFFSET ?3");
    std::vector<ChartSession> found;
    for (std::int64_t offset = 0;; offset += page_rows) {
        query.bind(1, program_name(program)).bind(2, page_rows).bind(3, offset);
        std::int64_t rows = 0;
        while (found.size() < wanted && query.step()) {
            ++rows;
            if (std::optional<ChartSession> session = readable(query, program, shorts)) {
                found.push_back(std::move(*session));
            }
        }
        if (found.size() >= wanted || rows < page_rows) {
            return found;
        }
        query.reset();
    }
}

std::optional<ChartSession> first_of(std::vector<ChartSession> found) {
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void read_sessions(Connection& connection, SchemaState schema, History& history,
                   ReportScope scope) {
    const Program program = history.program;
    if (scope == ReportScope::latest) {
        history.latest = sessions(connection, schema, program, latest_sessions, chart_sessions);
        std::reverse(history.latest.begin(), history.latest.end());
    }
    history.best_speed = first_of(
        sessions(connection, schema, program, best_speed(program), 1, Shorts::passed_over));
    history.best_accuracy = first_of(
        sessions(connection, schema, program, best_accuracy(program), 1, Shorts::passed_over));
}

// The practice time of a record.
std::int64_t seconds_of(Program program, const ChartSession& session) {
    return program == Program::quilldrift ? race_seconds : session.typing_seconds;
}

void add_to_day(PracticeDay& day, Program program, const ChartSession& session) {
    ++day.records;
    day.short_records += session.short_record ? 1 : 0;
    day.seconds = added_counts(day.seconds, seconds_of(program, session));
    if (session.short_record) {
        return;
    }
    day.keystrokes = added_counts(day.keystrokes, session.keystrokes);
    day.errors = added_counts(day.errors, session.errors);
    if (session.words_per_minute) {
        day.speeds.push_back(*session.words_per_minute);
    }
}

// Every readable record of the whole history, oldest first, added to its
// day; one whose time is no date has no day and is passed over here. With
// ReportScope::all the records are the chart's list as well.
void read_days(Connection& connection, SchemaState schema, History& history, ReportScope scope) {
    Statement query = connection.prepare("SELECT * FROM (" + record_rows(history.program, schema) +
                                         ") ORDER BY time, id");
    query.bind(1, program_name(history.program));
    while (query.step()) {
        std::optional<ChartSession> session = readable(query, history.program, Shorts::kept);
        if (!session) {
            continue;
        }
        if (calendar_day(session->time)) {
            const std::string day = session->time.substr(0, 10);
            if (history.days.empty() || history.days.back().day != day) {
                history.days.push_back({day, 0, 0, 0, 0, 0, {}});
            }
            add_to_day(history.days.back(), history.program, *session);
        }
        if (scope == ReportScope::all) {
            history.latest.push_back(std::move(*session));
        }
    }
}

void read_counts(Connection& connection, History& history) {
    Statement count =
        connection.prepare("SELECT count(*), min(time) FROM records WHERE program = ?");
    count.bind(1, program_name(history.program));
    if (count.step()) {
        history.sessions = count.number(0);
        history.first_time = count.text(1);
    }
}

std::string_view window_day(const History& history) {
    return std::string_view(history.keys_since).substr(0, 10);
}

void read_characters(Connection& connection, History& history, SchemaState schema) {
    Statement query = connection.prepare("SELECT " + day_count_columns(schema) +
                                         " FROM daily_characters WHERE program = ? AND day >= ?");
    query.bind(1, program_name(history.program)).bind(2, window_day(history));
    while (query.step()) {
        if (const std::optional<DayCounts> counts = day_counts(query, 0)) {
            add_keys(history.characters[counts->character], counts->keys);
        }
    }
}

// Most frequent first; of as frequent ones, by the expected and then the
// typed character.
void read_confusions(Connection& connection, History& history) {
    Statement query = connection.prepare(
        "SELECT expected, typed, times FROM daily_wrong_keys WHERE program = ? AND day >= ?");
    query.bind(1, program_name(history.program)).bind(2, window_day(history));
    std::map<std::pair<unsigned char, unsigned char>, std::int64_t> times;
    while (query.step()) {
        const std::optional<unsigned char> expected = stored_character(query, 0);
        const std::optional<unsigned char> typed = stored_character(query, 1);
        const std::optional<std::int64_t> count = stored_count(query, 2);
        if (expected && typed && count) {
            std::int64_t& sum = times[{*expected, *typed}];
            sum = added_counts(sum, *count);
        }
    }
    for (const auto& [pair, count] : times) {
        if (count == 0) {  // nothing to tell
            continue;
        }
        CharacterKeys& keys = history.characters[pair.first];
        keys.typed_wrong = added_counts(keys.typed_wrong, count);
        history.confusions.push_back({pair.first, pair.second, count});
    }
    std::stable_sort(history.confusions.begin(), history.confusions.end(),
                     [](const Confusion& a, const Confusion& b) { return a.times > b.times; });
}

void read_best_scores(Connection& connection, History& history) {
    Statement query = connection.prepare(
        "SELECT level, skill_level, max(score) FROM races "
        "WHERE typeof(score) IN ('integer', 'real') GROUP BY level, skill_level");
    while (query.step()) {
        const std::optional<int> level = stored_level(query, 0);
        const std::optional<float> score = stored_figure(query, 2, highest_score);
        if (level && score) {
            history.best_scores.push_back({*level, skill_level_of(query.text(1)), *score});
            history.highest_level = std::max(history.highest_level, *level);
        }
    }
    std::sort(history.best_scores.begin(), history.best_scores.end(),
              [](const BestScore& a, const BestScore& b) {
                  return a.level != b.level ? a.level < b.level : a.skill_level < b.skill_level;
              });
}

}  // namespace

std::optional<float> mean_time_ms(std::int64_t timed, std::int64_t time_ms) {
    if (timed <= 0) {
        return std::nullopt;
    }
    const float mean = static_cast<float>(time_ms) / static_cast<float>(timed);
    const auto shortest = static_cast<float>(shortest_time_to_type.count());
    const auto longest = static_cast<float>(longest_time_to_type.count());
    return mean >= shortest && mean <= longest ? std::optional(mean) : std::nullopt;
}

bool is_short(Program program, std::int64_t keys_typed) {
    return keys_typed < (program == Program::quilldrift ? short_race_keys : short_session_keys);
}

std::string key_window_start(const console::LocalTime& now) {
    using namespace std::chrono;
    const year_month_day date{sys_days{year{now.year} / month{static_cast<unsigned>(now.month)} /
                                       day{static_cast<unsigned>(now.day)}} -
                              days{key_window_days - 1}};
    console::LocalTime start{};
    start.year = static_cast<int>(date.year());
    start.month = static_cast<int>(static_cast<unsigned>(date.month()));
    start.day = static_cast<int>(static_cast<unsigned>(date.day()));
    return record_time_text(start);
}

namespace {

// Opens the database for reading, checks the pages the reports read, and
// runs `read` on it in one transaction; nothing happens when there is
// nothing to read yet. A file that is not there is nothing to read; one
// that cannot even be looked at is SQLite's to report.
template <typename Read>
void read_database(const StoreOptions& options, const Read& read) {
    std::error_code unknown;
    if (!std::filesystem::exists(options.file, unknown) && !unknown) {
        return;
    }
    // Loaded for the reading only: --adapt reads before the screens, and
    // the run that follows need not carry the library.
    std::string why;
    const SqliteLoad sqlite(options.library, why);
    if (sqlite.library() == nullptr) {
        throw StoreError(why, Retry::never);
    }
    check_file_kinds(options.file);
    try {
        Connection connection(*sqlite.library(), options.file, OpenMode::read_only,
                              options.busy_timeout);
        const SchemaState schema = check_schema(connection, options.file);
        if (schema == SchemaState::empty) {
            return;
        }
        check_integrity(connection, options.file, CheckedPages::report_tables);
        connection.execute("BEGIN");
        read(connection, schema);
        connection.execute("COMMIT");
    } catch (const DatabaseError& error) {
        throw describe(error, options.file, Access::reading);
    }
}

}  // namespace

History load_history(const StoreOptions& options, Program program, const console::LocalTime& now,
                     ReportScope scope) {
    History history;
    history.program = program;
    history.keys_since = key_window_start(now);
    history.today = record_time_text(now).substr(0, 10);
    read_database(options, [&](Connection& connection, SchemaState schema) {
        read_counts(connection, history);
        read_sessions(connection, schema, history, scope);
        read_days(connection, schema, history, scope);
        read_characters(connection, history, schema);
        read_confusions(connection, history);
        history.daily_keys = read_daily_keys(connection, schema, window_day(history));
        KeyWeeks weeks = read_key_weeks(connection, schema);
        history.first_key_week = std::move(weeks.first);
        history.last_key_week = std::move(weeks.last);
        if (program == Program::quilldrift) {
            read_best_scores(connection, history);
        }
    });
    return history;
}

std::vector<DayCharacterKeys> load_daily_keys(const StoreOptions& options,
                                              const console::LocalTime& now) {
    std::vector<DayCharacterKeys> days;
    read_database(options, [&](Connection& connection, SchemaState schema) {
        days = read_daily_keys(connection, schema, key_window_start(now).substr(0, 10));
    });
    return days;
}

}  // namespace progress
