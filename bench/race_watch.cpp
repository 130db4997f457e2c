// Timing fall steps from the rows the falling copy is drawn on.
#include "bench/race_watch.h"

#include <algorithm>

#include "game/falling_race.h"
#include "game/layout.h"

namespace bench {

namespace {

// The race board and the poll window as the game has them.
using game::first_fall_row;
using game::letter_column;
using game::word_column;
constexpr int last_fall_row = game::slot_row;
constexpr double window_factor = game::poll_window_factor;
constexpr char32_t hit_arrow = U'\u2191';

bool blank(char32_t character) {
    return character == U' ' || character == U'\u00A0' || character == hit_arrow;
}

}  // namespace

RaceWatch::RaceWatch(Race race, float step_factor)
    : m_race(race),
      m_step_factor(step_factor),
      m_column(race == Race::letters ? letter_column : word_column) {}

// The copy stands on rows 2 to 19; on row 20 it covers the target slot,
// which shows the same item, so its last step shows only as row 19 going
// blank.
int RaceWatch::fall_row(const TerminalModel& screen) const {
    for (int row = last_fall_row - 1; row >= first_fall_row; --row) {
        if (!blank(screen.cell(row, m_column))) {
            return row;
        }
    }
    const bool in_slot = !blank(screen.cell(last_fall_row, m_column));
    return in_slot && m_row == last_fall_row - 1 ? last_fall_row : 0;
}

// The warm-up belongs to the race: its first three steps, which are the
// first item's rows 2 to 4, run with the factors 3, 2 and 1.
double RaceWatch::intended_step_ms(int row) const {
    const int warm_up = m_race == Race::letters && m_item == 0 ? std::max(1, 5 - row) : 1;
    const double window = static_cast<double>(m_step_factor) * warm_up * window_factor;
    return window * std::chrono::duration<double, std::milli>(game::key_poll_time).count();
}

std::optional<TimePoint> RaceWatch::next_step_due() const {
    if (!m_started || m_ended || m_row == 0) {
        return std::nullopt;
    }
    const auto step = std::chrono::duration<double, std::milli>(intended_step_ms(m_row));
    return m_row_drawn + std::chrono::duration_cast<Duration>(step);
}

// Nothing before the race clock shows counts: the page before the race
// may still be on the screen, or half of it.
void RaceWatch::observe(TimePoint arrived, const TerminalModel& screen) {
    if (!m_started && screen.row_contains(5, "30 seconds remain")) {
        m_started = arrived;
    }
    if (m_started && !m_ended && screen.contains("You scored")) {
        m_ended = arrived;
    }
    const int row = fall_row(screen);
    if (!m_started || m_ended || row == m_row) {
        return;
    }
    if (row == first_fall_row && m_row != first_fall_row) {
        ++m_item;  // a new item's copy has left the banner
    } else if (row == m_row + 1 && m_row >= first_fall_row && m_counting && m_item >= 0) {
        const double measured = milliseconds_between(m_row_drawn, arrived);
        m_ratios.push_back(measured / intended_step_ms(m_row));
    }
    m_row = row;
    m_row_drawn = arrived;
}

std::optional<double> RaceWatch::race_seconds() const {
    if (!m_started || !m_ended) {
        return std::nullopt;
    }
    return seconds_between(*m_started, *m_ended);
}

Watching::Watching(Session& session, RaceWatch& watch, Spin spin) : m_session(session) {
    session.observe([&watch](TimePoint arrived, const TerminalModel& screen) {
        watch.observe(arrived, screen);
    });
    if (spin == Spin::before_steps) {
        session.expect_output_at([&watch] { return watch.next_step_due(); });
    }
}

Watching::~Watching() {
    m_session.observe(nullptr);
    m_session.expect_output_at(nullptr);
}

}  // namespace bench
