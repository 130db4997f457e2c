// The time arithmetic of the halt and the typing time.
#include "practice/typing_time.h"

#include <gtest/gtest.h>

namespace practice {
namespace {

// Joins the parts without padding, so 09:05:07 becomes "9:5:7". Both sides of a comparison go
// through it, and a failed check then prints readable times.
std::string shown(const ClockTime& time) {
    return std::to_string(static_cast<int>(time.hours)) + ":" +
           std::to_string(static_cast<int>(time.minutes)) + ":" +
           std::to_string(static_cast<int>(time.seconds));
}

TEST(TypingTime, ClockTextSplitsIntoItsParts) {
    EXPECT_EQ(clock_time_of("09:05:07"), (ClockTime{9, 5, 7}));
    // Hours of 24 are kept as read, not wrapped to 0.
    EXPECT_EQ(clock_time_of("24:00:00"), (ClockTime{24, 0, 0}));
}

// The length is restart minus halt. For "both borrow", seconds are 0 + 60 - 59 = 1, minutes 0 - 1
// + 60 - 59 = 0 and hours 11 - 1 - 10 = 0.
TEST(TypingTime, HaltLengthBorrowsPartByPart) {
    struct Case {
        const char* name;
        ClockTime halt;
        ClockTime restart;
        ClockTime length;
    };
    const Case cases[] = {
        {"same second", {10, 0, 0}, {10, 0, 0}, {0, 0, 0}},
        {"seconds borrow from minutes", {10, 0, 50}, {10, 1, 10}, {0, 0, 20}},
        {"minutes borrow from hours", {10, 59, 0}, {11, 1, 0}, {0, 2, 0}},
        {"both borrow", {10, 59, 59}, {11, 0, 0}, {0, 0, 1}},
        // 00:00:10 - 23:59:50: seconds 10 + 60 - 50, minutes -1 + 60 - 59,
        // hours -1 + 24 - 23.
        {"across midnight", {23, 59, 50}, {0, 0, 10}, {0, 0, 20}},
        {"five minutes", {10, 0, 30}, {10, 5, 30}, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(halt_length(c.halt, c.restart)), shown(c.length));
    }
}

// Seconds and minutes carry at 60, but hours run on past 23: typing_seconds must therefore accept
// a base of 24 hours.
TEST(TypingTime, TimeBaseCarriesIntoMinutesAndHours) {
    struct Case {
        const char* name;
        ClockTime base;
        ClockTime length;
        ClockTime moved;
    };
    const Case cases[] = {
        {"no carry", {10, 0, 0}, {0, 0, 20}, {10, 0, 20}},
        {"seconds carry", {10, 0, 50}, {0, 0, 20}, {10, 1, 10}},
        {"seconds reach exactly 60", {10, 0, 40}, {0, 0, 20}, {10, 1, 0}},
        {"minutes carry", {10, 59, 0}, {0, 1, 0}, {11, 0, 0}},
        {"carry through both", {10, 59, 59}, {0, 0, 1}, {11, 0, 0}},
        {"hours pass 23 unwrapped", {23, 59, 59}, {0, 0, 1}, {24, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(moved_time_base(c.base, c.length)), shown(c.moved));
    }
}

// A day is added when the hour now is below the base's. Past midnight that gives 0 + 24 - 23 = 1
// hour and 1 - 59 = -58 minutes, so 3600 - 3480 = 120 seconds.
TEST(TypingTime, TypingSecondsFromTheTimeBase) {
    struct Case {
        const char* name;
        ClockTime base;
        ClockTime now;
        float seconds;
    };
    const Case cases[] = {
        {"same second", {10, 0, 0}, {10, 0, 0}, 0},
        {"one minute", {10, 0, 0}, {10, 1, 0}, 60},
        {"borrowing seconds", {10, 0, 50}, {10, 1, 10}, 20},
        {"hours", {9, 30, 0}, {11, 0, 30}, 5430},
        {"past midnight", {23, 59, 0}, {0, 1, 0}, 120},
        // A base moved past 23 by halts: 0 < 24, so 24 is added.
        {"base hours of 24", {24, 0, 10}, {0, 0, 40}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact comparison holds because a float represents every whole second of a day exactly.
        EXPECT_EQ(typing_seconds(c.base, c.now), c.seconds);
    }
}

// Sixty seconds of typing with a five-minute halt in the middle.
TEST(TypingTime, HaltInTheMiddleDoesNotCount) {
    const ClockTime start{10, 0, 0};
    // The halt moves the base from 10:00:00 to 10:05:00, so 10:06:00 is 60 seconds on; from the
    // unmoved start it would be 360.
    const ClockTime base = moved_time_base(start, halt_length({10, 0, 30}, {10, 5, 30}));
    EXPECT_EQ(typing_seconds(base, {10, 6, 0}), 60);
}

}  // namespace
}  // namespace practice
