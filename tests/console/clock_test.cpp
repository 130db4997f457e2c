// The clock text with its rounded seconds, the date text, and when the
// clock text next changes.
#include "console/clock.h"

#include <gtest/gtest.h>

#include "console/test_backend.h"

namespace console {
namespace {

LocalTime at(int hour, int minute, int second, int hundredth) {
    return LocalTime{2026, 12, 22, hour, minute, second, hundredth};
}

TEST(ClockText, SecondsRoundAndCarry) {
    const struct {
        LocalTime time;
        const char* text;
    } cases[] = {
        {at(10, 0, 0, 0), "10:00:00"},
        {at(10, 0, 0, 49), "10:00:00"},
        {at(10, 0, 0, 50), "10:00:01"},
        {at(10, 0, 59, 50), "10:01:00"},
        {at(10, 59, 59, 50), "11:00:00"},
        {at(9, 5, 7, 99), "09:05:08"},
        {at(0, 0, 0, 0), "00:00:00"},
        // Just before midnight the hours read 24.
        {at(23, 59, 59, 49), "23:59:59"},
        {at(23, 59, 59, 50), "24:00:00"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(clock_text(row.time), row.text);
    }
}

TEST(DateText, MonthDayYearInTwoTwoAndFourDigits) {
    EXPECT_EQ(date_text(LocalTime{2026, 12, 22}), "12-22-2026");
    EXPECT_EQ(date_text(LocalTime{2027, 1, 5}), "01-05-2027");
    EXPECT_EQ(date_text(LocalTime{987, 3, 9}), "03-09-0987");
}

TEST(TimeToClockChange, NextHalfSecondPastAWholeSecond) {
    const struct {
        int hundredth;
        int milliseconds;
    } cases[] = {{0, 500}, {25, 250}, {49, 10}, {50, 1000}, {75, 750}, {99, 510}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.hundredth);
        EXPECT_EQ(time_to_clock_change(at(10, 0, 0, row.hundredth)).count(), row.milliseconds);
    }
}

// Through the console: the text reads the same until the moment it names,
// and differently from then on.
TEST(TimeToClockChange, ConsoleClockTextChangesExactlyThen) {
    TestTerminal terminal;
    terminal.backend.set_local_time(at(23, 59, 58, 70));
    const std::string before = terminal.console.clock_text();
    EXPECT_EQ(before, "23:59:59");
    const SteadyTime change = terminal.console.next_clock_change();
    terminal.backend.advance(change - terminal.console.steady_now() -
                             std::chrono::milliseconds(10));
    EXPECT_EQ(terminal.console.clock_text(), before);
    terminal.backend.advance(std::chrono::milliseconds(10));
    EXPECT_EQ(terminal.console.clock_text(), "24:00:00");
}

}  // namespace
}  // namespace console
