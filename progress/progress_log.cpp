// The progress log kept in memory, and the line that tells of records lost.
#include "progress/progress_log.h"

namespace progress {

std::string failure_line(const SaveFailure& failure) {
    std::string line = "progress was not saved";
    if (failure.unsaved_records > 1) {
        line += " (" + std::to_string(failure.unsaved_records) + " records)";
    }
    return line + ": " + failure.reason;
}

bool MemoryProgressLog::refused() {
    if (!m_refusal) {
        return false;
    }
    const std::int64_t before = m_failure ? m_failure->unsaved_records : 0;
    m_failure = SaveFailure{before + 1, *m_refusal};
    return true;
}

// Memory never keeps the program waiting: no file wait is needed.
void MemoryProgressLog::keep(const RaceRecord& race, const FileWait&) {
    if (!refused()) {
        m_races.push_back(race);
    }
}

void MemoryProgressLog::keep(const SessionRecord& session, const FileWait&) {
    if (!refused()) {
        m_sessions.push_back(session);
    }
}

}  // namespace progress
