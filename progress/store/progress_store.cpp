// One record into the database: the library, the files, their pages and
// the schema are checked first, then the record and its counts go in one
// transaction.
#include "progress/store/progress_store.h"

#include "progress/names.h"
#include "progress/store/class_copy.h"
#include "progress/store/connection.h"
#include "progress/store/database_checks.h"
#include "progress/store/database_path.h"
#include "progress/store/schema.h"
#include "progress/store/sqlite_library.h"

namespace progress {

namespace {

// SQLite for the writer, unloaded again with it.
std::unique_ptr<SqliteLoad> library(const StoreOptions& options) {
    std::string why;
    auto sqlite = std::make_unique<SqliteLoad>(options.library, why);
    // SqliteLoad does not throw when the load fails: it leaves library() null and puts the reason
    // in `why`. The test has to stand here because the RecordWriter constructor dereferences the
    // pointer without looking at it again.
    if (sqlite->library() == nullptr) {
        throw StoreError(why, Retry::never);
    }
    return sqlite;
}

// Returns the new row's id, which the race or session row, the characters and the wrong keys all
// store as their record_id. It has to run first in the transaction for that reason.
std::int64_t insert_record(Connection& connection, Program program, const console::LocalTime& time,
                           keyboard::Layout layout) {
    connection.prepare("INSERT INTO records (program, time, layout) VALUES (?, ?, ?)")
        .bind(1, program_name(program))
        .bind(2, record_time_text(time))
        .bind(3, keyboard::layout_name(layout))
        .run();
    // The id column is an INTEGER PRIMARY KEY and so the same as the rowid. SQLite keeps this
    // value per connection, so another program's insert cannot change it, but a further insert on
    // this connection would; read it before any other row goes in.
    return connection.query_number("SELECT last_insert_rowid()").value_or(0);
}

// The record's counts added to those of its program and day.
void add_to_day(Connection& connection, Program program, const console::LocalTime& time,
                const KeyTally& keys) {
    // The day is the first ten characters of "YYYY-MM-DDTHH:MM:SS", the part before the T. It is
    // kept in a named string because both loops below bind views of it.
    const std::string day = record_time_text(time).substr(0, 10);
    // The parameters are numbered so that one bound value serves both the insert and the update.
    // The first record of a day inserts the row; a later one meets the primary key (program, day,
    // character) and adds to it: a stored came_up of 10 and a new count of 4 become 14.
    Statement character = connection.prepare(
        "INSERT INTO daily_characters (program, day, character, came_up, typed_right, timed, "
        "time_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (program, day, character) "
        "DO UPDATE SET came_up = came_up + ?4, typed_right = typed_right + ?5, "
        "timed = timed + ?6, time_ms = time_ms + ?7");
    for (const CharacterCount& count : keys.characters()) {
        character.bind(1, program_name(program))
            .bind(2, std::string_view(day))
            .bind(3, std::int64_t{count.character})
            .bind(4, count.came_up)
            .bind(5, count.typed_right)
            .bind(6, count.timed)
            .bind(7, count.time_ms)
            .run();
    }
    Statement wrong = connection.prepare(
        "INSERT INTO daily_wrong_keys (program, day, expected, typed, times) "
        "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (program, day, expected, typed) DO UPDATE SET "
        "times = times + ?5");
    for (const WrongKey& key : keys.wrong_keys()) {
        // A key typed where nothing was expected has no place here: `expected` is NOT NULL and
        // part of this table's primary key, so binding a null would fail and undo the whole
        // record.
        if (key.expected) {
            wrong.bind(1, program_name(program))
                .bind(2, std::string_view(day))
                .bind(3, std::int64_t{*key.expected})
                .bind(4, std::int64_t{key.typed})
                .bind(5, key.times)
                .run();
        }
    }
}

// Plain inserts, unlike add_to_day, as a new record has no earlier rows to add to. The primary key
// (record_id, character) means a tally that listed a character twice would fail the statement and
// with it the transaction.
void insert_keys(Connection& connection, std::int64_t record, const KeyTally& keys) {
    Statement character = connection.prepare(
        "INSERT INTO characters (record_id, character, came_up, typed_right, timed, time_ms) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    for (const CharacterCount& count : keys.characters()) {
        character.bind(1, record)
            .bind(2, std::int64_t{count.character})
            .bind(3, count.came_up)
            .bind(4, count.typed_right)
            .bind(5, count.timed)
            .bind(6, count.time_ms)
            .run();
    }
    Statement wrong = connection.prepare(
        "INSERT INTO wrong_keys (record_id, expected, typed, times) VALUES (?, ?, ?, ?)");
    for (const WrongKey& key : keys.wrong_keys()) {
        wrong.bind(1, record);
        // SQLite keeps a statement's bindings when it is reset, so the null is bound explicitly; a
        // parameter left alone could carry over the character expected by the previous key.
        if (key.expected) {
            wrong.bind(2, std::int64_t{*key.expected});
        } else {
            wrong.bind_null(2);
        }
        wrong.bind(3, std::int64_t{key.typed}).bind(4, key.times).run();
    }
}

// The player's own database and its folders are made for the player
// alone; a class copy is made in the class folder as it stands, and is
// checked to be the student's own.
void prepare_file(const StoreOptions& options) {
    if (options.kind == StoreKind::class_copy) {
        prepare_class_copy(options.file);
        return;
    }
    check_file_kinds(options.file);
    // A false result brings its reason in `why`. It becomes a StoreError that permits another try
    // in the same run, unlike the missing library above.
    if (std::string why; !prepare_database_file(options.file, why)) {
        throw StoreError(why, Retry::later);
    }
}

// The write-ahead log only where every connection is on this machine and
// runs as the file's owner: the teacher who reads a class copy could not
// share its index, and a network's file system cannot share it at all.
const char* journal_mode(const StoreOptions& options) {
    // Both conditions must hold for the write-ahead log: a class copy on a local disk and an own
    // database on a network both get DELETE. That mode is set explicitly because WAL is remembered
    // in the database file, and a file once in WAL would otherwise stay in it.
    const bool local = options.file_system(options.file) == FileSystemKind::local;
    return options.kind == StoreKind::own_database && local ? "PRAGMA journal_mode = WAL"
                                                            : "PRAGMA journal_mode = DELETE";
}

}  // namespace

// The library and the kinds of the files first, so that a machine without
// the library, or a folder with a FIFO in the place of a file, gets no
// empty database.
RecordWriter::RecordWriter(const StoreOptions& options, Integrity integrity)
    : m_file(options.file), m_sqlite(library(options)) {
    prepare_file(options);
    try {
        // The connection is made from the library that m_sqlite holds. If a later step here
        // throws, the members are destroyed in reverse order, so the connection still closes
        // before the library is unloaded.
        m_connection = std::make_unique<Connection>(*m_sqlite->library(), options.file,
                                                    OpenMode::read_write, options.busy_timeout);
        // Before the schema is read or changed, so that create_schema does not write into a file
        // whose pages are damaged.
        if (integrity == Integrity::check) {
            check_integrity(*m_connection, options.file, CheckedPages::whole_file);
        }
        // An empty database and one of version 1 both go to create_schema, which picks the steps
        // each needs. A foreign or newer schema has already thrown inside check_schema.
        if (check_schema(*m_connection, options.file) != SchemaState::current) {
            create_schema(*m_connection, options.file);
        }
        // Last, because setting the mode can write to the file, and a database that check_schema
        // refuses must stay untouched. It also needs create_schema's transaction to be over, as
        // SQLite does not switch to WAL inside one.
        m_connection->execute(journal_mode(options));
    } catch (const DatabaseError& error) {
        // Only SQLite's own failures are translated; a StoreError from check_schema passes through
        // with its text and its Retry unchanged.
        throw describe(error, options.file, Access::writing);
    }
}

// Defined here because the header only declares Connection and SqliteLoad, and unique_ptr needs
// the complete types to delete them. m_connection is declared after m_sqlite and is therefore
// destroyed first.
RecordWriter::~RecordWriter() = default;

// Runs `write` between BEGIN and COMMIT, so the callable must not begin or end a transaction
// itself. As a template defined in this file, it can serve only callers in this file, the two
// write() overloads.
void RecordWriter::in_transaction(const auto& write) {
    try {
        // IMMEDIATE takes the write lock at once, so waiting for another program happens here,
        // before any row is written. It stands outside the inner try because a BEGIN that failed
        // leaves nothing to roll back.
        m_connection->execute("BEGIN IMMEDIATE");
        try {
            write(*m_connection);
            m_connection->execute("COMMIT");
        } catch (...) {
            // Reached for any exception, a failed COMMIT included, which can leave the transaction
            // open. The rethrow lets the outer handler turn a DatabaseError into the player's
            // sentence.
            m_connection->roll_back();
            throw;
        }
    } catch (const DatabaseError& error) {
        throw describe(error, m_file, Access::writing);
    }
}

void RecordWriter::write(const RaceRecord& race) {
    in_transaction([&](Connection& connection) {
        const std::int64_t record =
            insert_record(connection, Program::quilldrift, race.time, race.layout);
        Statement statement = connection.prepare(
            "INSERT INTO races (record_id, level, skill_level, race_kind, score, "
            "words_per_minute, keystrokes, errors) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        statement.bind(1, record)
            .bind(2, std::int64_t{race.level})
            .bind(3, skill_level_name(race.skill_level))
            .bind(4, race_kind_name(race.race_kind))
            .bind(5, double{race.score});
        // The races table allows NULL here, so a race without a speed is kept apart from one with
        // a speed of 0.
        if (race.words_per_minute) {
            statement.bind(6, double{*race.words_per_minute});
        } else {
            statement.bind_null(6);
        }
        // Keystrokes are not stored in the race but derived from its tally: 180 right keys and 7
        // wrong ones give 187 keystrokes and 7 errors.
        const std::int64_t errors = race.keys.wrong_key_count();
        statement.bind(7, race.keys.right_keys() + errors).bind(8, errors).run();
        insert_keys(connection, record, race.keys);
        // In the same transaction as the record's own rows, so the daily sums cannot gain counts
        // whose record was not kept, or miss those of one that was.
        add_to_day(connection, Program::quilldrift, race.time, race.keys);
    });
}

// Follows the same path as a race, but keystrokes and errors are taken from the session as given
// and not worked out from its keys.
void RecordWriter::write(const SessionRecord& session) {
    in_transaction([&](Connection& connection) {
        const std::int64_t record =
            insert_record(connection, Program::keyhaven, session.time, session.layout);
        connection
            .prepare(
                "INSERT INTO sessions (record_id, practice_file, keystrokes, errors, accuracy, "
                "words_per_minute, typing_seconds) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .bind(1, record)
            .bind(2, std::string_view(session.practice_file))
            .bind(3, session.keystrokes)
            .bind(4, session.errors)
            .bind(5, double{session.accuracy})
            .bind(6, double{session.words_per_minute})
            .bind(7, session.typing_seconds)
            .run();
        insert_keys(connection, record, session.keys);
        add_to_day(connection, Program::keyhaven, session.time, session.keys);
    });
}

// The writer is a temporary that lives to the end of the statement, so the connection is closed
// and this load of SQLite released before the function returns, also when write() throws.
void write_record(const StoreOptions& options, const RaceRecord& race, Integrity integrity) {
    RecordWriter(options, integrity).write(race);
}

void write_record(const StoreOptions& options, const SessionRecord& session, Integrity integrity) {
    RecordWriter(options, integrity).write(session);
}

}  // namespace progress
