// The report as JSON for other tools: the same figures as the text, with
// characters as their Unicode text and their code-page-437 code, and times
// with their offset from UTC ("2024-05-01T07:45:10+02:00").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/report/report_model.h"

namespace progress {

// The offset from UTC, in minutes east, of a record time (which is local
// time); none when it cannot be placed.
using UtcOffsetOf = std::optional<int> (*)(std::string_view record_time);

// The offset that the local time zone (TZ, or the system's zone) has at
// that date and time, as mktime() finds it; in the hour that is repeated
// when the clocks go back it takes one of the two.
std::optional<int> local_utc_offset(std::string_view record_time);

std::string render_json(const Report& report, UtcOffsetOf offset_of = local_utc_offset);

}  // namespace progress
