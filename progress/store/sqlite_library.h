// SQLite, loaded at run time: the programs link only the C and C++ run-time
// libraries and ncursesw, and the database is needed only when a record is
// written or a report printed, never before the first frame. sqlite3.h
// gives the types and signatures; nothing of SQLite is linked.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace progress {

// The functions of SQLite that the progress database uses.
struct SqliteLibrary {
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_busy_timeout) busy_timeout;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_reset) reset;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_bind_int64) bind_int64;
    decltype(&sqlite3_bind_double) bind_double;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_bind_null) bind_null;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_double) column_double;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_errcode) errcode;
    decltype(&sqlite3_errstr) errstr;
};

// The library named, loaded on first use and kept for the rest of the run;
// nothing, with `why` saying so, when it cannot be loaded or lacks one of
// the functions.
const SqliteLibrary* load_sqlite(std::string_view file_name, std::string& why);

}  // namespace progress
