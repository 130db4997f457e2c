// Stored times and their days, read as record_time_text writes them.
#include "progress/store/record_time.h"

#include <cstdio>

namespace progress {

namespace {

// Whether `text` has the form, where 'd' stands for any digit.
bool has_form(std::string_view text, std::string_view form) {
    // Equal lengths first, so that the loop can index both texts by the same i.
    if (text.size() != form.size()) {
        return false;
    }
    for (std::size_t i = 0; i < form.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' in the form asks for a digit and any other character for itself. Only the shape is
        // tested: a month of 13 passes here and is turned away by calendar_day.
        if (form[i] == 'd' ? !digit : text[i] != form[i]) {
            return false;
        }
    }
    return true;
}

// Expects digits only, as has_form has made sure of: "12" gives 1, then 1 * 10 + 2 = 12.
unsigned digits_value(std::string_view digits) {
    unsigned value = 0;
    for (const char digit : digits) {
        value = value * 10 + static_cast<unsigned>(digit - '0');
    }
    return value;
}

}  // namespace

// A stored time reads "YYYY-MM-DDTHH:MM:SS"; anything else is not shown.
bool is_record_time(std::string_view time) {
    return has_form(time, "dddd-dd-ddTdd:dd:dd");
}

std::optional<std::chrono::sys_days> calendar_day(std::string_view time) {
    // Both forms begin with the same ten characters, so the fixed positions below fit either, and
    // substr cannot start past the end.
    if (!is_record_time(time) && !has_form(time, "dddd-dd-dd")) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{
        std::chrono::year{static_cast<int>(digits_value(time.substr(0, 4)))},
        std::chrono::month{digits_value(time.substr(5, 2))},
        std::chrono::day{digits_value(time.substr(8, 2))}};
    // The thirtieth of February has the right form but is no real date; ok() rejects it before it
    // is converted to a day count.
    return date.ok() ? std::optional(std::chrono::sys_days{date}) : std::nullopt;
}

std::string day_text(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// iso_encoding() counts Monday as 1 and Sunday as 7, so a Thursday goes back 4 - 1 = 3 days, a
// Sunday 6, and a Monday stays.
std::chrono::sys_days monday_of(std::chrono::sys_days day) {
    const std::chrono::weekday weekday{day};
    return day - std::chrono::days{weekday.iso_encoding() - 1};
}

}  // namespace progress
