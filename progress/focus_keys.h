// The learner's focus keys: the few keys that the record of the last 30
// days shows weakest, which --adapt brings up more often. Both programs'
// records count, a key being the same key in the game and in the
// practice; a key here is a character as it is typed, so `E` (with the
// shift) is judged apart from `e`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/clock.h"
#include "progress/store/history.h"
#include "progress/store/progress_store.h"

namespace progress {

// A key due fewer times than this is not judged yet.
inline constexpr std::int64_t least_times_due = 20;
// Each key is judged on its latest days: from the latest day back, as many
// as it takes for the key to have come up this often (all of the 30 days
// when it came up less), so that a key the learner has mended leaves the
// focus within a session or two, whatever it was a few weeks ago.
inline constexpr std::int64_t recent_times_due = 100;
// A key's speed is judged once this many of its times to type are kept.
inline constexpr std::int64_t least_times_timed = 20;
// What one error costs, in keys of the key's own time: an error left in a
// line costs a word of five characters, as typing tests count it.
inline constexpr float error_cost = 5;
// A key is weak from a quarter more than the typical key's cost.
inline constexpr float focus_weakness = 1.25f;
inline constexpr std::size_t focus_key_limit = 4;

// One judged key and its figures over the days it was judged on.
struct KeyWeakness {
    unsigned char character = 0;
    std::int64_t due = 0;
    // Its wrong keys over all keys typed while it was due, 0 to 1.
    float error_rate = 0;
    // Its mean time to type over the typical key's; none when too few of
    // its times are kept (the key then counts as typical).
    std::optional<float> slowness;
    // slowness × (1 + error_cost × error_rate): 1 for a typical key typed
    // without a fault.
    float weakness = 1;
};

// Every key due at least least_times_due times in `days` (as
// load_daily_keys gives them, latest day first), weakest first; of as
// weak ones, in code order.
std::vector<KeyWeakness> judged_keys(std::span<const DayCharacterKeys> days);

// The focus keys: the judged keys of weakness focus_weakness or more,
// weakest first, at most focus_key_limit of them.
std::vector<KeyWeakness> focus_keys(std::span<const DayCharacterKeys> days);

// The focus keys' characters in that order, as the programs take them.
std::string focus_characters(const std::vector<KeyWeakness>& keys);

// The focus keys of the records in the database of `options` over the 30
// days up to `now`; failures are StoreErrors.
std::vector<KeyWeakness> load_focus_keys(const StoreOptions& options,
                                         const console::LocalTime& now);

}  // namespace progress
