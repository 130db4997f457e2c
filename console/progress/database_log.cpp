// Records into the database, failures into one line for the program's end.
#include "console/progress/database_log.h"

#include "console/progress/database_path.h"

namespace progress {

namespace {

// Empty when no database path is found for the user; keep() then counts each record as unsaved
// without trying a write.
std::optional<StoreOptions> options_of_this_user() {
    const auto file = database_path_of_this_user();
    if (!file) {
        return std::nullopt;
    }
    StoreOptions options;
    options.file = *file;
    return options;
}

}  // namespace

DatabaseLog::DatabaseLog() : m_options(options_of_this_user()) {}

void DatabaseLog::count_failure(const std::string& reason) {
    // The earlier count is read first because the next line replaces the whole failure: after two
    // losses, a third gives 3 with its own reason.
    const std::int64_t before = m_failure ? m_failure->unsaved_records : 0;
    m_failure = console::SaveFailure{before + 1, reason};
}

void DatabaseLog::keep(const auto& record) {
    if (!m_options) {
        count_failure(no_folder_reason);
        return;
    }
    if (m_given_up) {
        // A failure is held here, since m_given_up is set only after count_failure has run.
        count_failure(m_failure->reason);
        return;
    }
    try {
        write_record(*m_options, record);
    } catch (const StoreError& error) {
        count_failure(error.what());
        // Retry::never stops later attempts; after the other failures the next record is tried
        // again.
        m_given_up = error.retry() == Retry::never;
    } catch (const std::exception& error) {
        count_failure(error.what());
    } catch (...) {
        count_failure("an unexpected failure");
    }
}

void DatabaseLog::record(const console::RaceRecord& race) {
    keep(race);
}

void DatabaseLog::record(const console::SessionRecord& session) {
    keep(session);
}

}  // namespace progress
