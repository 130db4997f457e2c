// Speeds by key. A key's mean time is the sum of its kept times over their
// number, both of its characters added; the counts are added as they are
// read, kept at the highest count.
#include "progress/report/key_speed.h"

#include <algorithm>
#include <cmath>

#include "progress/report/median.h"
#include "progress/store/stored_figures.h"

namespace progress {

std::optional<float> characters_per_minute(std::optional<float> mean_time_ms) {
    // A minute has 60000 ms, so a mean of 200 ms is 300 characters per minute. A missing mean
    // stays missing.
    return mean_time_ms ? std::optional(60000.0f / *mean_time_ms) : std::nullopt;
}

std::optional<float> KeySpeed::mean_time_ms() const {
    // The namespace is spelled out because the member of the same name hides the free function
    // here.
    return progress::mean_time_ms(timed, time_ms);
}

std::optional<float> KeySpeed::characters_per_minute() const {
    return progress::characters_per_minute(mean_time_ms());
}

bool KeySpeed::judged() const {
    // The second test is what lets the functions below dereference the speed of a judged key
    // without checking it again.
    return timed >= least_timed_keys && characters_per_minute().has_value();
}

std::vector<KeySpeed> key_speeds(const History& history, keyboard::Layout layout) {
    std::vector<KeySpeed> speeds;
    for (const keyboard::LayoutKey& key : keyboard::layout_keys(layout)) {
        // One entry for each key, typed or not, in the table's order: the index worked out below
        // relies on it.
        speeds.push_back({&key, 0, 0});
    }
    for (std::size_t code = 0; code < history.characters.size(); ++code) {
        const keyboard::LayoutKey* key = keyboard::key_of(layout, static_cast<unsigned char>(code));
        if (key == nullptr) {
            continue;
        }
        // The key's distance from the start of the layout's table is its index in `speeds`, so
        // key_of must return a pointer into that same table.
        KeySpeed& speed =
            speeds[static_cast<std::size_t>(key - keyboard::layout_keys(layout).data())];
        // The codes of `a` and `A` lead to the same entry, which is how both characters are
        // summed.
        speed.timed = added_counts(speed.timed, history.characters[code].timed);
        speed.time_ms = added_counts(speed.time_ms, history.characters[code].time_ms);
    }
    return speeds;
}

std::vector<KeySpeed> slowest_of(const std::vector<KeySpeed>& speeds) {
    std::vector<KeySpeed> slowest;
    std::copy_if(speeds.begin(), speeds.end(), std::back_inserter(slowest),
                 [](const KeySpeed& speed) { return speed.judged(); });
    // A stable sort keeps keys of equal speed in the layout's order.
    std::stable_sort(slowest.begin(), slowest.end(), [](const KeySpeed& a, const KeySpeed& b) {
        return *a.characters_per_minute() < *b.characters_per_minute();
    });
    // The minimum keeps a short list from being padded with empty entries, whose key is null.
    slowest.resize(std::min(slowest.size(), slowest_key_count));
    return slowest;
}

SpeedScale speed_scale_of(const std::vector<KeySpeed>& speeds) {
    std::vector<float> judged;
    for (const KeySpeed& speed : speeds) {
        if (speed.judged()) {
            judged.push_back(*speed.characters_per_minute());
        }
    }
    SpeedScale scale;
    // With no judged key the median is missing and the bounds stay 0; speed_heat tests for that
    // before it reads them.
    scale.typical_characters_per_minute = median_of(std::move(judged));
    if (const auto typical = scale.typical_characters_per_minute) {
        for (std::size_t i = 0; i < scale.lower_bounds.size(); ++i) {
            // A typical speed of 330 gives the bounds 300, 264 and 220.
            scale.lower_bounds[i] =
                static_cast<int>(std::lround(*typical / speed_shade_slowness[i]));
        }
    }
    return scale;
}

Heat speed_heat(const KeySpeed& speed, const SpeedScale& scale) {
    if (!speed.judged() || !scale.typical_characters_per_minute) {
        return Heat::not_typed;
    }
    const float figure = *speed.characters_per_minute();
    const auto at_least = [&](std::size_t i) {
        return figure >= static_cast<float>(scale.lower_bounds[i]);
    };
    // The bounds fall from the first to the last, so the first one reached is the best shade: with
    // 300, 264 and 220, a key at 250 is poor.
    return at_least(0)   ? Heat::good
           : at_least(1) ? Heat::fair
           : at_least(2) ? Heat::poor
                         : Heat::bad;
}

}  // namespace progress
