// The JSON of each key's speed and of the focus keys: the speed map's
// keys with their times, the typical key's speed and the slowest keys;
// the focus keys with their figures; and the focus keys' first and last
// week for the trend.
#pragma once

#include <string>

#include "progress/report/report_model.h"

namespace progress {

// {"typical_characters_per_minute", "keys", "slowest_keys"}, the keys
// being those with a time kept.
std::string speed_json(const Report& report);
// The focus keys, weakest first.
std::string focus_keys_json(const Report& report);
// {"first_week", "last_week", "keys"}.
std::string focus_trend_json(const Report& report);

}  // namespace progress
