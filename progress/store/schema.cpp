// The progress database: one row per record with its program and time,
// the race or session figures beside it, and the per-character counts,
// times to type and wrong keys of each record. The same counts are also summed up
// per program and day, and the report of the last 30 days reads the sums:
// it checks the pages of every table it reads before it trusts them, and
// the records' own counts are the bulk of a large file (9 of the 14 MB of
// 10,000 sessions, twice the pages of the sums). Keys typed where no
// character was due are kept with their record only. Every database goes
// through the same steps, a new one as well as one written by an older
// version: the tables of version 1, then each change after it.
#include "progress/store/schema.h"

#include "progress/store/store_error.h"

namespace progress {

namespace {

constexpr const char* tables_of_version_1 = R"sql(
CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version VALUES (1);
CREATE TABLE records (
    id INTEGER PRIMARY KEY,
    program TEXT NOT NULL CHECK (program IN ('quilldrift', 'keyhaven')),
    time TEXT NOT NULL
);
CREATE INDEX records_by_time ON records (program, time);
CREATE TABLE races (
    record_id INTEGER PRIMARY KEY REFERENCES records (id),
    level INTEGER NOT NULL,
    skill_level TEXT NOT NULL CHECK (skill_level IN ('beginning', 'intermediate', 'advanced')),
    race_kind TEXT NOT NULL CHECK (race_kind IN ('letters', 'words')),
    score REAL NOT NULL,
    words_per_minute REAL,
    keystrokes INTEGER NOT NULL,
    errors INTEGER NOT NULL
);
CREATE TABLE sessions (
    record_id INTEGER PRIMARY KEY REFERENCES records (id),
    practice_file TEXT NOT NULL,
    keystrokes INTEGER NOT NULL,
    errors INTEGER NOT NULL,
    accuracy REAL NOT NULL,
    words_per_minute REAL NOT NULL,
    typing_seconds INTEGER NOT NULL
);
CREATE TABLE characters (
    record_id INTEGER NOT NULL REFERENCES records (id),
    character INTEGER NOT NULL,
    came_up INTEGER NOT NULL,
    typed_right INTEGER NOT NULL,
    PRIMARY KEY (record_id, character)
) WITHOUT ROWID;
CREATE TABLE wrong_keys (
    record_id INTEGER NOT NULL REFERENCES records (id),
    expected INTEGER,
    typed INTEGER NOT NULL,
    times INTEGER NOT NULL
);
CREATE INDEX wrong_keys_by_record ON wrong_keys (record_id);
CREATE TABLE daily_characters (
    program TEXT NOT NULL,
    day TEXT NOT NULL,
    character INTEGER NOT NULL,
    came_up INTEGER NOT NULL,
    typed_right INTEGER NOT NULL,
    PRIMARY KEY (program, day, character)
) WITHOUT ROWID;
CREATE TABLE daily_wrong_keys (
    program TEXT NOT NULL,
    day TEXT NOT NULL,
    expected INTEGER NOT NULL,
    typed INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY (program, day, expected, typed)
) WITHOUT ROWID;
)sql";

// Version 2: the times to type each character right, as a count and a sum
// in milliseconds, per record and per day; records of version 1 have none.
// And the name of the keyboard layout each record was typed on, which
// records of version 1 leave NULL: they were all typed on the US layout.
constexpr const char* changes_of_version_2 = R"sql(
ALTER TABLE records ADD COLUMN layout TEXT;
ALTER TABLE characters ADD COLUMN timed INTEGER NOT NULL DEFAULT 0;
ALTER TABLE characters ADD COLUMN time_ms INTEGER NOT NULL DEFAULT 0;
ALTER TABLE daily_characters ADD COLUMN timed INTEGER NOT NULL DEFAULT 0;
ALTER TABLE daily_characters ADD COLUMN time_ms INTEGER NOT NULL DEFAULT 0;
UPDATE schema_version SET version = 2;
)sql";

bool has_tables(Connection& connection) {
    return connection.query_number("SELECT count(*) FROM sqlite_master").value_or(0) > 0;
}

bool has_version_table(Connection& connection) {
    return connection
               .query_number(
                   "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                   "name = 'schema_version'")
               .value_or(0) > 0;
}

}  // namespace

SchemaState check_schema(Connection& connection, const std::filesystem::path& file) {
    if (!has_tables(connection)) {
        return SchemaState::empty;
    }
    if (!has_version_table(connection)) {
        throw left_in_place(file, "is not a progress database (it has no schema version)");
    }
    const auto version = connection.query_number("SELECT max(version) FROM schema_version");
    if (version && *version > schema_version) {
        throw StoreError(file.string() +
                             " was written by a newer version of the typing tutors "
                             "(schema version " +
                             std::to_string(*version) + "; this version knows " +
                             std::to_string(schema_version) + ")",
                         Retry::never);
    }
    // Version 1 is the first, so anything below it is no schema of ours.
    if (!version || *version < 1) {
        throw left_in_place(file, "has an unknown schema version");
    }
    return *version == 1 ? SchemaState::version_1 : SchemaState::current;
}

// The state is read again inside the transaction, which holds off every
// other writer: another program may have done the work meanwhile.
void create_schema(Connection& connection, const std::filesystem::path& file) {
    connection.execute("BEGIN IMMEDIATE");
    try {
        const SchemaState state = check_schema(connection, file);
        if (state == SchemaState::empty) {
            connection.execute(tables_of_version_1);
        }
        if (state != SchemaState::current) {
            connection.execute(changes_of_version_2);
        }
        connection.execute("COMMIT");
    } catch (...) {
        connection.roll_back();
        throw;
    }
}

}  // namespace progress
