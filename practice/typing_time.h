// The time arithmetic of the practice: clock times read from the clock
// text, the length of a halt, the time base that every halt moves later,
// and the typing time counted from it. All parts are whole seconds held in
// single-precision reals, because the clock text has whole-second steps.
#pragma once

#include <string_view>

namespace practice {

// Hours, minutes and seconds. The hours of the time base are never wrapped
// at 24, so after halts they may read 24 or more.
struct ClockTime {
    float hours = 0;
    float minutes = 0;
    float seconds = 0;
    bool operator==(const ClockTime&) const = default;
};

// Splits a clock text "HH:MM:SS" into its three parts.
ClockTime clock_time_of(std::string_view clock_text);

// How long a halt lasted, part by part with borrows; a halt that passes
// midnight gets 24 added to its hours.
ClockTime halt_length(const ClockTime& halt, const ClockTime& restart);

// The time base moved later by a halt's length, seconds and minutes
// carried into the next part.
ClockTime moved_time_base(const ClockTime& time_base, const ClockTime& length);

// Seconds from the time base to `now`, with the same borrows as a halt.
float typing_seconds(const ClockTime& time_base, const ClockTime& now);

}  // namespace practice
