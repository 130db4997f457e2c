// The speed of each key over the last 30 days, as characters per minute
// (60000 over its mean time to type in milliseconds), and the speed map's
// scale: each key against the learner's own typical key, so that a
// beginner's map and a typist's both show which keys hold them back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "keyboard/key_table.h"
#include "progress/report/heat.h"
#include "progress/store/history.h"

namespace progress {

// A key is shaded, and may be among the slowest, once this many of its
// times to type are kept: as many as the focus keys' judgement wants.
inline constexpr std::int64_t least_timed_keys = 20;
inline constexpr std::size_t slowest_key_count = 5;

// Characters per minute of a mean time to type (see mean_time_ms).
std::optional<float> characters_per_minute(std::optional<float> mean_time_ms);

// A key's times to type, of both its characters (capitals and shifted
// symbols count for the key they are on).
struct KeySpeed {
    const keyboard::LayoutKey* key = nullptr;
    std::int64_t timed = 0;
    std::int64_t time_ms = 0;

    std::optional<float> mean_time_ms() const;
    std::optional<float> characters_per_minute() const;
    // Whether the key has a speed to shade and rank.
    bool judged() const;
};

// The shades' lower bounds in characters per minute, from good to poor:
// the typical key's speed (the median of the judged keys') over 1.1, 1.25
// and 1.5; a key below the last is bad. A key a quarter slower than the
// typical one is as slow as the focus keys' rule calls weak.
inline constexpr std::array<float, 3> speed_shade_slowness = {1.1f, 1.25f, 1.5f};

struct SpeedScale {
    std::optional<float> typical_characters_per_minute;
    std::array<int, 3> lower_bounds{};  // whole characters per minute
};

// Every key of the layout, in its order.
std::vector<KeySpeed> key_speeds(const History& history, keyboard::Layout layout);
// The judged keys, slowest first (the layout's order among equals), at
// most slowest_key_count.
std::vector<KeySpeed> slowest_of(const std::vector<KeySpeed>& speeds);
SpeedScale speed_scale_of(const std::vector<KeySpeed>& speeds);
Heat speed_heat(const KeySpeed& speed, const SpeedScale& scale);

}  // namespace progress
