// The time arithmetic of the practice.
#include "practice/typing_time.h"

#include "console/numbers.h"

namespace practice {

namespace {
constexpr float seconds_per_minute = 60;
constexpr float minutes_per_hour = 60;
constexpr float hours_per_day = 24;
constexpr float seconds_per_hour = 3600;

// `later` less `earlier`, each part borrowing from the one above it.
ClockTime difference(ClockTime later, const ClockTime& earlier) {
    // Seconds go first because their borrow can leave the minutes one short, even at -1, which the
    // next test makes good from the hours. From 23:59:50 to 00:00:05 the parts become 65 seconds,
    // 59 minutes and 23 hours, leaving 15 seconds.
    if (later.seconds < earlier.seconds) {
        later.seconds += seconds_per_minute;
        later.minutes -= 1;
    }
    if (later.minutes < earlier.minutes) {
        later.minutes += minutes_per_hour;
        later.hours -= 1;
    }
    // An earlier time of day counts as the next day; 24 hours are added once at most.
    if (later.hours < earlier.hours) {
        later.hours += hours_per_day;
    }
    return ClockTime{later.hours - earlier.hours, later.minutes - earlier.minutes,
                     later.seconds - earlier.seconds};
}
}  // namespace

ClockTime clock_time_of(std::string_view clock_text) {
    const auto part = [clock_text](std::size_t start) {
        return console::value_of_text(clock_text.substr(start, 2));
    };
    return ClockTime{part(0), part(3), part(6)};
}

ClockTime halt_length(const ClockTime& halt, const ClockTime& restart) {
    return difference(restart, halt);
}

ClockTime moved_time_base(const ClockTime& time_base, const ClockTime& length) {
    ClockTime moved{time_base.hours + length.hours, time_base.minutes + length.minutes,
                    time_base.seconds + length.seconds};
    // One carry is enough, as two parts of at most 59 make 118, or 119 with a carry.
    if (moved.seconds > seconds_per_minute - 1) {
        moved.seconds -= seconds_per_minute;
        moved.minutes += 1;
    }
    if (moved.minutes > minutes_per_hour - 1) {
        moved.minutes -= minutes_per_hour;
        moved.hours += 1;
    }
    // The hours stay unwrapped: 23:50:40 moved by 0:15:30 gives 24:06:10, and at 00:06:20
    // difference() adds 24 hours and finds 10 seconds.
    return moved;
}

float typing_seconds(const ClockTime& time_base, const ClockTime& now) {
    const ClockTime typed = difference(now, time_base);
    return typed.seconds + typed.minutes * seconds_per_minute + typed.hours * seconds_per_hour;
}

}  // namespace practice
