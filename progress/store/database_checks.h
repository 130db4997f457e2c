// What is looked at before a database is trusted. SQLite opens the file
// and its journal, write-ahead log and shared-memory file as it finds
// them: a FIFO among them would keep it waiting in open() for ever, and a
// link would lead it elsewhere. And SQLite writes into a file with a
// damaged page as into any other, so the damage would grow.
#pragma once

#include <filesystem>

#include "progress/store/connection.h"

namespace progress {

// Each of the database's files that exists must be a regular file (looked
// at with lstat, so a link is not followed); a StoreError that leaves them
// as they are otherwise.
void check_file_kinds(const std::filesystem::path& file);

// The same, and each of them must belong to this user: a class folder's
// student writes no file that another user made or may have planted
// there (a journal that SQLite would play back into the database).
void check_own_files(const std::filesystem::path& file);

// What a check of the pages looks at: the whole file before a write, the
// tables the reports read for the progress report and the class report,
// which must not take a large file's every page (a check of the whole of
// 10,000 sessions takes four times as long as the report itself).
enum class CheckedPages { whole_file, report_tables };

// SQLite's quick check of the pages: a StoreError naming the damage and
// the file, which is left as it is, when it fails.
void check_integrity(Connection& connection, const std::filesystem::path& file, CheckedPages pages);

}  // namespace progress
