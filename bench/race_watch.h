// What a falling race shows of its pace, read off the screen chunk by
// chunk: each fall step draws the falling copy one row lower, so the time
// between the draws of rows r and r + 1 of one item is the real length of
// the fall step at row r, which the game means to be its poll window times
// the key poll time. The watch also stamps the race clock's first
// "30 seconds remain" and the results page, which bound the race.
#pragma once

#include <optional>
#include <vector>

#include "bench/session.h"

namespace bench {

enum class Race { letters, words };

class RaceWatch {
  public:
    // `step_factor` is the skill level's factor for this race.
    RaceWatch(Race race, float step_factor);

    void observe(TimePoint arrived, const TerminalModel& screen);
    // Fall steps are timed only while counting is on.
    void set_counting(bool on) { m_counting = on; }

    // Measured length over intended length, one per timed fall step.
    const std::vector<double>& step_ratios() const { return m_ratios; }
    std::optional<double> race_seconds() const;
    // When the next fall step should be drawn, while the copy falls.
    std::optional<TimePoint> next_step_due() const;

  private:
    int fall_row(const TerminalModel& screen) const;
    double intended_step_ms(int row) const;

    Race m_race;
    float m_step_factor;
    int m_column;
    bool m_counting = true;
    int m_row = 0;    // where the copy was last seen; 0 between items
    int m_item = -1;  // items seen since the race began
    TimePoint m_row_drawn{};
    std::vector<double> m_ratios;
    std::optional<TimePoint> m_started;
    std::optional<TimePoint> m_ended;
};

// Whether the session spins for the next fall step's output.
enum class Spin { before_steps, never };

// Makes the session report its chunks to the watch, and expect output
// when the next fall step is due, while it lives.
class Watching {
  public:
    Watching(Session& session, RaceWatch& watch, Spin spin = Spin::before_steps);
    ~Watching();
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;

  private:
    Session& m_session;
};

}  // namespace bench
