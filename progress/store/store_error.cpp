// SQLite's failures as the player reads them.
#include "progress/store/store_error.h"

#include "progress/store/connection.h"

namespace progress {

// `what` continues the sentence after the file's path, so it starts with a verb and has no full
// stop. The error is returned, not thrown; that is left to the caller.
StoreError left_in_place(const std::filesystem::path& file, const std::string& what) {
    return StoreError(file.string() + " " + what +
                          "; it is left as it is, and no new one is started until it is "
                          "moved away",
                      Retry::never);
}

StoreError describe(const DatabaseError& error, const std::filesystem::path& file, Access access) {
    const std::string detail = std::string(" (") + error.what() + ")";
    switch (error.code()) {
        // Another try would meet the same bytes, so these two codes are the only ones here that
        // end in Retry::never.
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return left_in_place(file, "is damaged or not a database" + detail);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreError(file.string() + " is locked by another program" + detail,
                              Retry::later);
        case SQLITE_FULL:
            return StoreError("the disk that holds " + file.string() + " is full" + detail,
                              Retry::later);
        // `access` changes only the wording of this case; the other cases read the same for a
        // writer and a reader.
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return StoreError(
                file.string() +
                    (access == Access::writing ? " cannot be written" : " cannot be read") + detail,
                Retry::later);
        default:
            // For a code without a sentence of its own, SQLite's message is the explanation itself
            // and not a detail in brackets.
            return StoreError(file.string() + ": " + error.what(), Retry::later);
    }
}

}  // namespace progress
