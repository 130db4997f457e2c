// Writing records into the player's progress database: each record in one
// transaction of a connection opened for it and closed after it, as the
// programs treat every file. Any failure is a StoreError; nothing else
// leaves these functions.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "progress/names.h"
#include "progress/progress_record.h"
#include "progress/store/file_system.h"
#include "progress/store/store_error.h"

namespace progress {

// The SQLite of Debian's libsqlite3-0, loaded when it is first needed.
inline constexpr std::string_view sqlite_file_name = "libsqlite3.so.0";

// Whose file a database is: the player's own, private to the player, or a
// student's copy of the records in a class folder (class_copy.h), which
// the folder lets others read and which only its owner writes.
enum class StoreKind { own_database, class_copy };

struct StoreOptions {
    std::filesystem::path file;
    StoreKind kind = StoreKind::own_database;
    std::string library{sqlite_file_name};
    // How long a write waits for another program's transaction to end: a
    // record is written where the program waits for a key anyway, and one
    // player's two programs hold the database only for moments.
    std::chrono::milliseconds busy_timeout{1000};
    // What kind of file system holds the file, which decides the journal.
    FileSystemProbe file_system = file_system_of;
};

class Connection;
class SqliteLoad;

// Whether a writer checks every page of the database before it writes: on
// the first record of a run, so that a damaged file is found before it is
// written to, and never again in the run, as the check reads the whole file.
enum class Integrity { check, trust };

// A connection open for writing, each record in a transaction of its own.
// Opening checks the library, the kinds of the files (and for a class
// copy their owner), their integrity when asked and the schema, and
// creates what is missing. The player's own database keeps a write-ahead
// log on a local file system; on a network's, and in a class copy, which
// its readers open as other users, it keeps the rollback journal.
class RecordWriter {
  public:
    explicit RecordWriter(const StoreOptions& options, Integrity integrity = Integrity::check);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void write(const RaceRecord& race);
    void write(const SessionRecord& session);

  private:
    void in_transaction(const auto& write);

    std::filesystem::path m_file;
    // SQLite is loaded for the writer and unloaded after its connection.
    std::unique_ptr<SqliteLoad> m_sqlite;
    std::unique_ptr<Connection> m_connection;
};

// One record through a writer of its own, opened and closed for it.
void write_record(const StoreOptions& options, const RaceRecord& race,
                  Integrity integrity = Integrity::check);
void write_record(const StoreOptions& options, const SessionRecord& session,
                  Integrity integrity = Integrity::check);

}  // namespace progress
