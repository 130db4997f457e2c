// Each record into both logs, the player's own first.
#include "progress/class_copy_log.h"

namespace progress {

void ClassCopyLog::keep(const RaceRecord& race, const FileWait& wait) {
    m_own.record(race, wait);
    m_class_copy.record(race, wait);
}

void ClassCopyLog::keep(const SessionRecord& session, const FileWait& wait) {
    m_own.record(session, wait);
    m_class_copy.record(session, wait);
}

}  // namespace progress
