// The time of day and the date as the programs read them: the clock text
// "HH:MM:SS" and the date text "MM-DD-YYYY".
#pragma once

#include <chrono>
#include <string>

namespace console {

// A moment of the local calendar, to the hundredth of a second.
struct LocalTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredth = 0;
};

// Seconds are rounded (hundredths from 50 up carry), so just before
// midnight the hours can read 24: 23:59:59.50 reads "24:00:00".
std::string clock_text(const LocalTime& time);

std::string date_text(const LocalTime& time);

// The system clock's moment in the local time zone, read by the real
// terminal's back end and by the progress report; the screens read the
// time of day through the console, never from here.
LocalTime system_local_time();

// How long until the clock text of this moment next changes (at the next
// half second past a whole second).
std::chrono::milliseconds time_to_clock_change(const LocalTime& time);

}  // namespace console
