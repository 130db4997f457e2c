// The progress log of the real terminal: every record goes into the
// player's database as it comes. SQLite is loaded with the first record,
// never before. A record that cannot be written is counted, never thrown;
// after a failure that cannot clear up in this run (no library, a damaged
// file, another version's schema) the database is not tried again. The
// first record of a run checks every page of the file first.
#pragma once

#include <optional>

#include "progress/progress_log.h"
#include "progress/store/database_path.h"
#include "progress/store/progress_store.h"

namespace progress {

class DatabaseLog final : public ProgressLog {
  public:
    // The database of this user (database_path_of_this_user), looked for
    // with the first record.
    DatabaseLog();
    explicit DatabaseLog(StoreOptions options) : m_options(std::move(options)) {}
    // A log whose database may be missing: every record is then counted as
    // not saved, for `missing_reason`.
    DatabaseLog(std::optional<StoreOptions> options, std::string missing_reason)
        : m_options(std::move(options)), m_missing_reason(std::move(missing_reason)) {}

    std::optional<SaveFailure> failure() const override { return m_failure; }

  private:
    void keep(const RaceRecord& race, const console::FileWait& wait) override;
    void keep(const SessionRecord& session, const console::FileWait& wait) override;
    template <typename Record>
    void write(const Record& record, const console::FileWait& wait);
    void take_outcome(console::FileWork& work);
    void count_failure(const std::string& reason);
    void find_database();

    std::optional<StoreOptions> m_options;
    std::string m_missing_reason = no_folder_reason;
    std::optional<SaveFailure> m_failure;
    bool m_given_up = false;
    bool m_pages_checked = false;
    bool m_of_this_user = false;  // m_options not looked for yet
};

}  // namespace progress
