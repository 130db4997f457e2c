// What is looked at before a database is trusted. SQLite opens the file
// and its journal, write-ahead log and shared-memory file as it finds
// them: a FIFO among them would keep it waiting in open() for ever, and a
// link would lead it elsewhere. And SQLite writes into a file with a
// damaged page as into any other, so the damage would grow.
#pragma once

#include <filesystem>

#include "console/progress/connection.h"

namespace progress {

// Each of the database's files that exists must be a regular file (looked
// at with lstat, so a link is not followed); a StoreError that leaves them
// as they are otherwise.
void check_file_kinds(const std::filesystem::path& file);

// SQLite's quick check of every page: a StoreError naming the damage and
// the file, which is left as it is, when it fails.
void check_integrity(Connection& connection, const std::filesystem::path& file);

}  // namespace progress
