// A connection to one SQLite database file and its prepared statements,
// through the library loaded at run time. Failures are DatabaseErrors with
// SQLite's result code and message; they never leave the progress library.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "progress/store/sqlite_library.h"

namespace progress {

class DatabaseError : public std::runtime_error {
  public:
    DatabaseError(int code, const std::string& message)
        : std::runtime_error(message), m_code(code) {}
    // SQLite's primary result code (SQLITE_BUSY, SQLITE_NOTADB, ...).
    int code() const { return m_code; }

  private:
    int m_code;
};

enum class OpenMode { read_write, read_only };

class Statement;

class Connection {
  public:
    // Opens an existing file; SQLite never creates it here.
    Connection(const SqliteLibrary& sqlite, const std::filesystem::path& file, OpenMode mode,
               std::chrono::milliseconds busy_timeout);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void execute(const char* sql);
    // Ends an open transaction without keeping it; quiet, since it runs
    // while another failure is on its way.
    void roll_back() noexcept;
    Statement prepare(std::string_view sql);
    // The value of a query's first column in its first row, if any.
    std::optional<std::int64_t> query_number(std::string_view sql);

    const SqliteLibrary& sqlite() const { return m_sqlite; }
    sqlite3* handle() const { return m_handle; }
    [[noreturn]] void fail(int result) const;

  private:
    const SqliteLibrary& m_sqlite;
    sqlite3* m_handle = nullptr;
};

// A prepared statement; columns and parameters count from 0 and 1, as in SQLite.
class Statement {
  public:
    Statement(Connection& connection, sqlite3_stmt* statement)
        : m_connection(connection), m_statement(statement) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view value);
    Statement& bind_null(int index);
    // True while there is a row to read; false when the statement is done.
    bool step();
    // Runs a statement that returns no rows, and makes it ready to run again.
    void run();
    void reset();

    bool is_null(int column) const;
    // SQLite's storage class of the value: SQLITE_INTEGER, SQLITE_FLOAT,
    // SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int type(int column) const;
    std::int64_t number(int column) const;
    double real(int column) const;
    std::string text(int column) const;

  private:
    const SqliteLibrary& sqlite() const { return m_connection.sqlite(); }
    void check(int result) const;

    Connection& m_connection;
    sqlite3_stmt* m_statement;
};

}  // namespace progress
