// Records into the database, failures into one line for the program's end.
#include "progress/store/database_log.h"

#include <memory>

#include "console/error_stop.h"
#include "progress/store/database_path.h"

namespace progress {

namespace {

std::optional<StoreOptions> options_of_this_user() {
    const auto file = database_path_of_this_user();
    if (!file) {
        return std::nullopt;
    }
    StoreOptions options;
    options.file = *file;
    return options;
}

std::string interrupted_reason(const std::filesystem::path& file) {
    return "the program was ended before " + file.string() + " could be written";
}

}  // namespace

DatabaseLog::DatabaseLog() : m_of_this_user(true) {}

// This user's database is looked for when the first record is kept, not at
// the start: a run that keeps none never looks, and the start does not
// page in the code that looks.
void DatabaseLog::find_database() {
    if (m_of_this_user) {
        m_options = options_of_this_user();
        m_of_this_user = false;
    }
}

void DatabaseLog::count_failure(const std::string& reason) {
    const std::int64_t before = m_failure ? m_failure->unsaved_records : 0;
    m_failure = SaveFailure{before + 1, reason};
}

// The write owns copies of what it writes: a signal may end the program's
// wait for it while it is still under way on a thread of its own.
template <typename Record>
void DatabaseLog::write(const Record& record, const console::FileWait& wait) {
    find_database();
    if (!m_options) {
        count_failure(m_missing_reason);
        return;
    }
    if (m_given_up) {
        count_failure(m_failure->reason);
        return;
    }
    auto operation = [options = *m_options, record,
                      integrity = m_pages_checked ? Integrity::trust : Integrity::check] {
        write_record(options, record, integrity);
    };
    const auto work =
        std::make_shared<console::FileTask<decltype(operation)>>(std::move(operation));
    try {
        wait(work);
    } catch (const console::ProgramInterrupted&) {
        count_failure(interrupted_reason(m_options->file));
        throw;
    } catch (const std::exception& error) {  // no way to wait for the write
        count_failure(error.what());
        return;
    }
    take_outcome(*work);
}

void DatabaseLog::take_outcome(console::FileWork& work) {
    try {
        work.rethrow_failure();
        m_pages_checked = true;
    } catch (const StoreError& error) {
        count_failure(error.what());
        m_given_up = error.retry() == Retry::never;
    } catch (const std::exception& error) {
        count_failure(error.what());
    } catch (...) {
        count_failure("an unexpected failure");
    }
}

void DatabaseLog::keep(const RaceRecord& race, const console::FileWait& wait) {
    write(race, wait);
}

void DatabaseLog::keep(const SessionRecord& session, const console::FileWait& wait) {
    write(session, wait);
}

}  // namespace progress
