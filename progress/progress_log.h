// Where the programs leave their records of progress: the player's
// database on the real terminal, memory on the test terminal, nowhere when
// the history is turned off. Recording never disturbs a screen: a record
// that cannot be kept is counted and its reason held, for the program to
// tell after the terminal is restored.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/files/file_wait.h"
#include "progress/progress_record.h"

namespace progress {

using console::FileWait;
using console::run_at_once;

// Whether a run keeps records of progress (--no-history turns it off).
enum class Recording { on, off };

// Why records were not kept: how many were lost and the latest reason.
struct SaveFailure {
    std::int64_t unsaved_records = 0;
    std::string reason;
};

class ProgressLog {
  public:
    virtual ~ProgressLog() = default;

    // Each call keeps one record or counts it as not saved; neither throws
    // but for a signal that ends the program while the record is being
    // written (ProgramInterrupted, out of `wait`), which counts it as not
    // saved first. A log that writes to a file writes through `wait`.
    void record(const RaceRecord& race, const FileWait& wait = run_at_once) { keep(race, wait); }
    void record(const SessionRecord& session, const FileWait& wait = run_at_once) {
        keep(session, wait);
    }

    // Nothing while every record so far was kept.
    virtual std::optional<SaveFailure> failure() const = 0;

    // The record to keep should a signal end the program before the next
    // call replaces it (nothing: none). The run keeps it only after the
    // terminal is restored, never while the program runs.
    void keep_if_interrupted(std::optional<SessionRecord> session) {
        m_interruption_record = std::move(session);
    }
    const std::optional<SessionRecord>& interruption_record() const {
        return m_interruption_record;
    }

  private:
    virtual void keep(const RaceRecord& race, const FileWait& wait) = 0;
    virtual void keep(const SessionRecord& session, const FileWait& wait) = 0;

    std::optional<SessionRecord> m_interruption_record;
};

// The one line the program prints on standard error at its end, e.g.
// "progress was not saved: <reason>".
std::string failure_line(const SaveFailure& failure);

// The records of the run, kept in memory for tests to read; it can be told
// to refuse them, as a database that cannot be written would.
class MemoryProgressLog final : public ProgressLog {
  public:
    std::optional<SaveFailure> failure() const override { return m_failure; }

    // Every later record is refused with this reason.
    void refuse(std::string reason) { m_refusal = std::move(reason); }

    const std::vector<RaceRecord>& races() const { return m_races; }
    const std::vector<SessionRecord>& sessions() const { return m_sessions; }

  private:
    void keep(const RaceRecord& race, const FileWait& wait) override;
    void keep(const SessionRecord& session, const FileWait& wait) override;
    bool refused();

    std::vector<RaceRecord> m_races;
    std::vector<SessionRecord> m_sessions;
    std::optional<std::string> m_refusal;
    std::optional<SaveFailure> m_failure;
};

// The log of a run with the history turned off: it keeps nothing and
// nothing fails.
class NoProgressLog final : public ProgressLog {
  public:
    std::optional<SaveFailure> failure() const override { return std::nullopt; }

  private:
    void keep(const RaceRecord&, const FileWait&) override {}
    void keep(const SessionRecord&, const FileWait&) override {}
};

}  // namespace progress
