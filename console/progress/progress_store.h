// Writing records into the player's progress database: each record in one
// transaction of a connection opened for it and closed after it, as the
// programs treat every file. Any failure is a StoreError; nothing else
// leaves these functions.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/progress/program.h"
#include "console/progress/store_error.h"
#include "console/progress_record.h"

namespace progress {

// The SQLite of Debian's libsqlite3-0, loaded when it is first needed.
inline constexpr std::string_view sqlite_file_name = "libsqlite3.so.0";

struct StoreOptions {
    std::filesystem::path file;
    std::string library{sqlite_file_name};
    // How long a write waits for another program's transaction to end: a
    // record is written where the program waits for a key anyway, and one
    // player's two programs hold the database only for moments.
    std::chrono::milliseconds busy_timeout{1000};
};

void write_record(const StoreOptions& options, const console::RaceRecord& race);
void write_record(const StoreOptions& options, const console::SessionRecord& session);

}  // namespace progress
