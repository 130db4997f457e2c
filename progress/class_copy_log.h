// The log of a run with a class folder: each record goes into the player's
// own log and then into the student's class copy, each through the file
// wait of its own, so that the stop signals end the program while either
// keeps it waiting. The two fail apart: a class folder that cannot be
// written costs the player's own database nothing, and the other way round.
#pragma once

#include "progress/progress_log.h"

namespace progress {

class ClassCopyLog final : public ProgressLog {
  public:
    ClassCopyLog(ProgressLog& own, ProgressLog& class_copy)
        : m_own(own), m_class_copy(class_copy) {}

    // The own log's; the class copy's failure is its own log's to tell.
    std::optional<SaveFailure> failure() const override { return m_own.failure(); }

  private:
    void keep(const RaceRecord& race, const FileWait& wait) override;
    void keep(const SessionRecord& session, const FileWait& wait) override;

    ProgressLog& m_own;
    ProgressLog& m_class_copy;
};

}  // namespace progress
