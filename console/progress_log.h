// Where the programs leave their records of progress: the player's
// database on the real terminal, memory on the test terminal, nowhere when
// the history is turned off. Recording never disturbs a screen: a record
// that cannot be kept is counted and its reason held, for the program to
// tell after the terminal is restored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress_record.h"

namespace console {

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

    // Each call keeps one record or counts it as not saved; neither throws.
    virtual void record(const RaceRecord& race) = 0;
    virtual void record(const SessionRecord& session) = 0;

    // Nothing while every record so far was kept.
    virtual std::optional<SaveFailure> failure() const = 0;
};

// The one line the program prints on standard error at its end, e.g.
// "progress was not saved: <reason>".
std::string failure_line(const SaveFailure& failure);

// The records of the run, kept in memory for tests to read; it can be told
// to refuse them, as a database that cannot be written would.
class MemoryProgressLog final : public ProgressLog {
  public:
    void record(const RaceRecord& race) override;
    void record(const SessionRecord& session) override;
    std::optional<SaveFailure> failure() const override { return m_failure; }

    // Every later record is refused with this reason.
    void refuse(std::string reason) { m_refusal = std::move(reason); }

    const std::vector<RaceRecord>& races() const { return m_races; }
    const std::vector<SessionRecord>& sessions() const { return m_sessions; }

  private:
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
    void record(const RaceRecord&) override {}
    void record(const SessionRecord&) override {}
    std::optional<SaveFailure> failure() const override { return std::nullopt; }
};

}  // namespace console
