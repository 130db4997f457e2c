// Why the progress database could not be used, in one sentence for the
// player, and whether another try later in the same run may do better.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace progress {

class DatabaseError;

// `later`: a lock, a full disk or a folder that cannot be written may
// clear up; `never`: a missing library, a damaged file or another
// version's schema stays as it is for the whole run.
enum class Retry { later, never };

class StoreError : public std::runtime_error {
  public:
    StoreError(const std::string& reason, Retry retry)
        : std::runtime_error(reason), m_retry(retry) {}
    Retry retry() const { return m_retry; }

  private:
    Retry m_retry;
};

enum class Access { writing, reading };

// The player's sentence for SQLite's failure on `file`.
StoreError describe(const DatabaseError& error, const std::filesystem::path& file, Access access);

// The sentence for a file that is not (or no longer) a progress database:
// it is never overwritten, so it must be moved away first.
StoreError left_in_place(const std::filesystem::path& file, const std::string& what);

}  // namespace progress
