// The times that records keep, "YYYY-MM-DDTHH:MM:SS" of the local time as
// record_time_text writes them, and their calendar days. A damaged database
// may hold any text in their place; only one of the form is read as a time.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace progress {

// Whether a stored time is in the form record_time_text writes.
bool is_record_time(std::string_view time);

// The calendar day of a stored time, or of a day text "YYYY-MM-DD", if it
// is a real date.
std::optional<std::chrono::sys_days> calendar_day(std::string_view time);

// A day as "YYYY-MM-DD".
std::string day_text(std::chrono::sys_days day);

// The Monday of the week (Monday to Sunday) that holds `day`.
std::chrono::sys_days monday_of(std::chrono::sys_days day);

}  // namespace progress
