// The layout of the progress database and its version. The version lives
// in a table of its own, so that a later version of the programs can tell
// an older database from its own and bring it up to date, and an older
// version refuses a newer one instead of writing into it.
#pragma once

#include <filesystem>

#include "progress/store/connection.h"

namespace progress {

inline constexpr int schema_version = 1;

enum class SchemaState { empty, current };

// What the file holds: no tables at all (a file just created), or the
// current schema. A newer, older-than-known or foreign schema, and a file
// that is no database, are StoreErrors that leave the file as it is.
SchemaState check_schema(Connection& connection, const std::filesystem::path& file);

// Creates the tables in an empty database, in one transaction. Another
// program that created them meanwhile is fine.
void create_schema(Connection& connection, const std::filesystem::path& file);

}  // namespace progress
