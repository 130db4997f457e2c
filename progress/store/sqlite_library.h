// SQLite, loaded at run time: the programs link only the C and C++ run-time
// libraries and the terminal's, and the database is needed only when a
// record is written or a report printed, never before the first frame.
// sqlite3.h gives the types and signatures; nothing of SQLite is linked.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace progress {

// The functions of SQLite that the progress database uses, each as the
// name it has here and the library's own: the one list from which both the
// members below and their lookup in the library are made.
#define PROGRESS_SQLITE_FUNCTIONS(FUNCTION)        \
    FUNCTION(open_v2, sqlite3_open_v2)             \
    FUNCTION(close_v2, sqlite3_close_v2)           \
    FUNCTION(busy_timeout, sqlite3_busy_timeout)   \
    FUNCTION(exec, sqlite3_exec)                   \
    FUNCTION(prepare_v2, sqlite3_prepare_v2)       \
    FUNCTION(finalize, sqlite3_finalize)           \
    FUNCTION(reset, sqlite3_reset)                 \
    FUNCTION(step, sqlite3_step)                   \
    FUNCTION(bind_int64, sqlite3_bind_int64)       \
    FUNCTION(bind_double, sqlite3_bind_double)     \
    FUNCTION(bind_text, sqlite3_bind_text)         \
    FUNCTION(bind_null, sqlite3_bind_null)         \
    FUNCTION(column_type, sqlite3_column_type)     \
    FUNCTION(column_int64, sqlite3_column_int64)   \
    FUNCTION(column_double, sqlite3_column_double) \
    FUNCTION(column_text, sqlite3_column_text)     \
    FUNCTION(column_bytes, sqlite3_column_bytes)   \
    FUNCTION(errmsg, sqlite3_errmsg)               \
    FUNCTION(errcode, sqlite3_errcode)             \
    FUNCTION(errstr, sqlite3_errstr)               \
    FUNCTION(threadsafe, sqlite3_threadsafe)       \
    FUNCTION(config, sqlite3_config)

struct SqliteLibrary {
#define PROGRESS_SQLITE_MEMBER(member, symbol) decltype(&::symbol) member = nullptr;
    PROGRESS_SQLITE_FUNCTIONS(PROGRESS_SQLITE_MEMBER)
#undef PROGRESS_SQLITE_MEMBER
};

// The library named, loaded on first use and kept for the rest of the run;
// nothing, with `why` saying so, when it cannot be loaded or lacks one of
// the functions (it is then unloaded again).
const SqliteLibrary* load_sqlite(std::string_view file_name, std::string& why);

// The library named, loaded for one piece of work (a record written) and
// unloaded when it ends, so that the rest of the run does not carry the
// megabyte SQLite takes; it stays loaded while a load_sqlite() of the run
// or another SqliteLoad holds it. Everything made from it (connections,
// statements) must end first.
class SqliteLoad {
  public:
    // With no library, `why` says why not.
    SqliteLoad(std::string_view file_name, std::string& why);
    ~SqliteLoad();
    SqliteLoad(const SqliteLoad&) = delete;
    SqliteLoad& operator=(const SqliteLoad&) = delete;

    // Nothing when the library could not be loaded.
    const SqliteLibrary* library() const { return m_handle != nullptr ? &m_library : nullptr; }

  private:
    SqliteLibrary m_library;
    void* m_handle;
};

}  // namespace progress
