// Reading a class folder: one student's file after the other, each in a
// read transaction of its own, summed up as its rows come.
#include "progress/store/class_history.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "progress/store/class_copy.h"
#include "progress/store/connection.h"
#include "progress/store/daily_keys.h"
#include "progress/store/database_checks.h"
#include "progress/store/schema.h"
#include "progress/store/stored_figures.h"

namespace progress {

namespace {

namespace fs = std::filesystem;

// The same first columns for both kinds of session: time, words per
// minute, keys typed and wrong ones; then a race's level and score or a
// session's typing time.
constexpr std::string_view race_rows = R"sql(
SELECT r.time, q.words_per_minute, q.keystrokes, q.errors, q.level, q.score
FROM records r JOIN races q ON q.record_id = r.id WHERE r.program = 'quilldrift'
ORDER BY r.time, r.id
)sql";

constexpr std::string_view session_rows = R"sql(
SELECT r.time, s.words_per_minute, s.keystrokes, s.errors, s.typing_seconds
FROM records r JOIN sessions s ON s.record_id = r.id WHERE r.program = 'keyhaven'
ORDER BY r.time, r.id
)sql";

// A record time as it is kept: at least its day, "YYYY-MM-DD".
bool is_record_time(std::string_view time) {
    return time.size() >= 10 && time[4] == '-' && time[7] == '-';
}

struct Reading {
    StudentFigures figures;
    std::string week_start;
    std::string latest_time;  // of the latest words per minute
    std::set<std::string> days;
};

void add_time(PracticeTime& time, std::int64_t seconds) {
    time.sessions = added_counts(time.sessions, 1);
    time.seconds = added_counts(time.seconds, seconds);
}

// What every row adds, whichever program's: its session and time, its
// speed and its keys. A row without a time of the stored form, or
// without its counts, is passed over.
bool add_row(Reading& reading, const Statement& row, std::int64_t seconds) {
    const std::string time = row.text(0);
    const std::optional<std::int64_t> typed = stored_count(row, 2);
    const std::optional<std::int64_t> wrong = stored_count(row, 3);
    if (!is_record_time(time) || !typed || !wrong) {
        return false;
    }
    StudentFigures& figures = reading.figures;
    add_time(figures.in_all, seconds);
    if (time >= reading.week_start) {
        add_time(figures.this_week, seconds);
    }
    reading.days.insert(time.substr(0, 10));
    figures.keys_typed = added_counts(figures.keys_typed, *typed);
    figures.keys_wrong = added_counts(figures.keys_wrong, std::min(*wrong, *typed));
    if (const std::optional<float> speed = stored_figure(row, 1, highest_words_per_minute)) {
        if (time >= reading.latest_time) {  // rows come oldest first
            reading.latest_time = time;
            figures.latest_words_per_minute = speed;
        }
        figures.best_words_per_minute = std::max(figures.best_words_per_minute.value_or(0), *speed);
    }
    return true;
}

void add_race_level(StudentFigures& figures, const Statement& row) {
    const std::optional<int> level = stored_level(row, 4);
    const std::optional<float> score = stored_figure(row, 5, highest_score);
    if (!level || !score || *level < figures.highest_level) {
        return;
    }
    if (*level > figures.highest_level) {
        figures.highest_level = *level;
        figures.best_score = 0;
    }
    figures.best_score = std::max(figures.best_score, *score);
}

void read_races(Connection& connection, Reading& reading) {
    Statement query = connection.prepare(race_rows);
    while (query.step()) {
        if (add_row(reading, query, race_seconds)) {
            add_race_level(reading.figures, query);
        }
    }
}

void read_sessions(Connection& connection, Reading& reading) {
    Statement query = connection.prepare(session_rows);
    while (query.step()) {
        if (const std::optional<std::int64_t> seconds = stored_count(query, 4)) {
            add_row(reading, query, *seconds);
        }
    }
}

// A view or a trigger in the place of a table could make the reading do
// anything at all, or never end.
void check_tables(Connection& connection, const fs::path& file) {
    const auto tables = connection.query_number(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
        "name IN ('records', 'races', 'sessions', 'daily_characters', 'daily_wrong_keys')");
    if (tables.value_or(0) != 5) {
        throw left_in_place(file, "is not a progress database (it lacks its tables)");
    }
}

// The week's first moment and the first day of the last 30.
struct ClassDays {
    std::string week_start;
    std::string keys_since;
};

StudentFigures read_student(const SqliteLibrary& sqlite, const fs::path& file,
                            const StoreOptions& store, const ClassDays& days) {
    Reading reading;
    reading.week_start = days.week_start;
    reading.figures.login = file.stem().string();
    check_file_kinds(file);
    Connection connection(sqlite, file, OpenMode::read_only, store.busy_timeout);
    const SchemaState schema = check_schema(connection, file);
    if (schema == SchemaState::empty) {
        return reading.figures;
    }
    check_tables(connection, file);
    check_integrity(connection, file, CheckedPages::report_tables);
    connection.execute("BEGIN");
    read_races(connection, reading);
    read_sessions(connection, reading);
    reading.figures.focus_keys = focus_keys(read_daily_keys(connection, schema, days.keys_since));
    connection.execute("COMMIT");
    reading.figures.days.assign(reading.days.rbegin(), reading.days.rend());
    return reading.figures;
}

// A student's file: "<login>.db", but no hidden file (nor ".db" alone).
bool is_student_file(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return name.size() > class_copy_ending.size() && name.front() != '.' &&
           name.ends_with(class_copy_ending);
}

std::vector<fs::path> student_files(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (is_student_file(*entry)) {
            files.push_back(entry->path());
        }
    }
    if (error) {
        throw StoreError("cannot read the class folder " + folder.string() + ": " + error.message(),
                         Retry::never);
    }
    std::sort(files.begin(), files.end());
    return files;
}

const SqliteLibrary& library(const StoreOptions& store) {
    std::string why;
    const SqliteLibrary* sqlite = load_sqlite(store.library, why);
    if (sqlite == nullptr) {
        throw StoreError(why, Retry::never);
    }
    return *sqlite;
}

// The students' files are read a few at once, each on a connection of its
// own: the reading of a file is mostly SQLite's work on its pages, and a
// class of hundreds is read in a fraction of the time. At most four
// readers, so that a lab's server shared by many is not taken over, and
// one with a SQLite built without threads.
constexpr unsigned most_readers = 4;

unsigned reader_count(const SqliteLibrary& sqlite, std::size_t files) {
    if (sqlite.threadsafe() == 0) {
        return 1;
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<std::size_t>({cores, most_readers, files}));
}

// Each file's figures, in the files' order; nothing for one that cannot
// be read.
std::vector<std::optional<StudentFigures>> read_students(const SqliteLibrary& sqlite,
                                                         const std::vector<fs::path>& files,
                                                         const StoreOptions& store,
                                                         const ClassDays& days) {
    std::vector<std::optional<StudentFigures>> figures(files.size());
    std::atomic<std::size_t> next{0};
    const auto read_files = [&] {
        for (std::size_t index = next++; index < files.size(); index = next++) {
            try {
                figures[index] = read_student(sqlite, files[index], store, days);
            } catch (const std::exception&) {  // a StoreError or SQLite's DatabaseError
            }
        }
    };
    std::vector<std::jthread> readers;
    try {
        for (unsigned more = reader_count(sqlite, files.size()); more > 1; --more) {
            readers.emplace_back(read_files);
        }
    } catch (const std::system_error&) {  // no more threads: fewer readers
    }
    read_files();
    readers.clear();  // joins them: every file is read
    return figures;
}

}  // namespace

std::string week_start(const console::LocalTime& now) {
    using namespace std::chrono;
    const sys_days today{year{now.year} / month{static_cast<unsigned>(now.month)} /
                         day{static_cast<unsigned>(now.day)}};
    const year_month_day monday{today - (weekday{today} - Monday)};
    console::LocalTime start{};
    start.year = static_cast<int>(monday.year());
    start.month = static_cast<int>(static_cast<unsigned>(monday.month()));
    start.day = static_cast<int>(static_cast<unsigned>(monday.day()));
    return record_time_text(start);
}

ClassHistory load_class_history(const fs::path& folder, const StoreOptions& store,
                                const console::LocalTime& now) {
    ClassHistory history;
    history.folder = folder;
    history.week_start = week_start(now);
    const ClassDays days{history.week_start, key_window_start(now).substr(0, 10)};
    const std::vector<fs::path> files = student_files(folder);
    const SqliteLibrary& sqlite = library(store);
    for (std::optional<StudentFigures>& figures : read_students(sqlite, files, store, days)) {
        if (figures) {
            history.students.push_back(std::move(*figures));
        } else {
            ++history.unreadable_files;
        }
    }
    return history;
}

}  // namespace progress
