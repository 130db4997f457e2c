// The layout of the progress database and its version. The version lives
// in a table of its own, so that a later version of the programs can tell
// an older database from its own and bring it up to date, and an older
// version refuses a newer one instead of writing into it.
#pragma once

#include <filesystem>

#include "progress/store/connection.h"

namespace progress {

// Version 2 keeps the times to type each character beside its counts, and
// the keyboard layout of each record.
inline constexpr int schema_version = 2;

// What the file holds: no tables at all (a file just created), the schema
// of version 1, which a writer brings up to date and a reader reads as it
// is, or the current schema.
enum class SchemaState { empty, version_1, current };

// What the file holds. A newer, unknown or foreign schema, and a file that
// is no database, are StoreErrors that leave the file as it is.
SchemaState check_schema(Connection& connection, const std::filesystem::path& file);

// Creates the tables in an empty database, or brings those of version 1
// up to date keeping every record, in one transaction. Another program
// that did either meanwhile is fine.
void create_schema(Connection& connection, const std::filesystem::path& file);

}  // namespace progress
