// The clock and date texts.
#include "console/clock.h"

#include <cstdio>
#include <ctime>

namespace console {

namespace {
// Turns a local time into fixed-width clock and date texts and tells how long the clock text stays
// valid. Rounding in clock_text and the wait in time_to_clock_change both turn on hundredth 50, so
// they must change together.
std::string two_digits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}
}  // namespace

std::string clock_text(const LocalTime& time) {
    int second = time.second + (time.hundredth >= 50 ? 1 : 0);
    int minute = time.minute;
    int hour = time.hour;
    // Carries run from seconds upwards: 10:59:59.70 becomes 11:00:00. The hour is not wrapped and
    // the date does not move.
    if (second == 60) {
        second = 0;
        ++minute;
    }
    if (minute == 60) {
        minute = 0;
        ++hour;
    }
    return two_digits(hour) + ":" + two_digits(minute) + ":" + two_digits(second);
}

std::string date_text(const LocalTime& time) {
    char year[8];
    std::snprintf(year, sizeof year, "%04d", time.year % 10000);
    return two_digits(time.month) + "-" + two_digits(time.day) + "-" + year;
}

std::chrono::milliseconds time_to_clock_change(const LocalTime& time) {
    // Hundredth 30 gives 200 ms and 70 gives 800 ms; exactly 50 gives a full second, so the wait
    // is never zero.
    const int hundredths = time.hundredth < 50 ? 50 - time.hundredth : 150 - time.hundredth;
    return std::chrono::milliseconds(hundredths * 10);
}

LocalTime system_local_time() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    ::localtime_r(&now.tv_sec, &local);
    constexpr long nanoseconds_per_hundredth = 10'000'000;
    // The C library counts years from 1900 and months from 0.
    return LocalTime{local.tm_year + 1900,
                     local.tm_mon + 1,
                     local.tm_mday,
                     local.tm_hour,
                     local.tm_min,
                     local.tm_sec,
                     static_cast<int>(now.tv_nsec / nanoseconds_per_hundredth)};
}

}  // namespace console
