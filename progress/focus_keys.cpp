// The judgement of the keys. A key's weakness weighs its time and its
// errors together, as the time it costs on average against the learner's
// own typical key:
//
//     weakness = slowness × (1 + error_cost × error rate)
//
// where slowness is the key's mean time to type over the median of the
// keys' mean times (the inverse of the confidence of a key in keybr's
// sense, whose target is the learner's own typical time here) and the
// error rate is its wrong keys over its keys typed (TIPP10's weight,
// errors × 100 / times due, over 100). A product rather than a sum, so
// that a key both slow and often mistyped comes first, and a key that is
// neither is 1 whatever the learner's speed: a beginner at 30 and a typist
// at 90 words per minute are each judged against their own typical key.
#include "progress/focus_keys.h"

#include <algorithm>
#include <array>

namespace progress {

namespace {

// A key's counts over the days it is judged on.
struct JudgedDays {
    std::int64_t due = 0;
    std::int64_t typed_right = 0;
    std::int64_t typed_wrong = 0;
    std::int64_t timed = 0;
    std::int64_t time_ms = 0;
};

// Control characters stand in some practice lines, drawn as glyphs, but no
// key types them: they are never a key to practise.
bool typable(unsigned char character) {
    return character >= 32 && character != 127;
}

std::array<JudgedDays, 256> recent_days(std::span<const DayCharacterKeys> days) {
    std::array<JudgedDays, 256> sums{};
    for (const DayCharacterKeys& day : days) {
        JudgedDays& sum = sums[day.character];
        if (sum.due >= recent_times_due) {
            continue;
        }
        sum.due += day.keys.came_up;
        sum.typed_right += day.keys.typed_right;
        sum.typed_wrong += day.keys.typed_wrong;
        sum.timed += day.keys.timed;
        sum.time_ms += day.keys.time_ms;
    }
    return sums;
}

std::optional<float> mean_time(const JudgedDays& sum) {
    if (sum.timed < least_times_timed) {
        return std::nullopt;
    }
    return static_cast<float>(sum.time_ms) / static_cast<float>(sum.timed);
}

float error_rate(const JudgedDays& sum) {
    const std::int64_t typed = sum.typed_right + sum.typed_wrong;
    return typed > 0 ? static_cast<float>(sum.typed_wrong) / static_cast<float>(typed) : 0;
}

// The median of the mean times of the judged keys that have one.
std::optional<float> typical_time(const std::vector<KeyWeakness>& keys,
                                  const std::array<JudgedDays, 256>& sums) {
    std::vector<float> times;
    for (const KeyWeakness& key : keys) {
        if (const auto time = mean_time(sums[key.character])) {
            times.push_back(*time);
        }
    }
    if (times.empty()) {
        return std::nullopt;
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

}  // namespace

std::vector<KeyWeakness> judged_keys(std::span<const DayCharacterKeys> days) {
    const std::array<JudgedDays, 256> sums = recent_days(days);
    std::vector<KeyWeakness> keys;
    for (std::size_t code = 0; code < sums.size(); ++code) {
        const auto character = static_cast<unsigned char>(code);
        if (typable(character) && sums[code].due >= least_times_due) {
            keys.push_back({character, sums[code].due, error_rate(sums[code]), std::nullopt, 1});
        }
    }
    const std::optional<float> typical = typical_time(keys, sums);
    for (KeyWeakness& key : keys) {
        const std::optional<float> time = mean_time(sums[key.character]);
        if (time && typical && *typical > 0) {
            key.slowness = *time / *typical;
        }
        key.weakness = key.slowness.value_or(1) * (1 + error_cost * key.error_rate);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const KeyWeakness& a, const KeyWeakness& b) {
        return a.weakness > b.weakness;
    });
    return keys;
}

std::vector<KeyWeakness> focus_keys(std::span<const DayCharacterKeys> days) {
    std::vector<KeyWeakness> keys = judged_keys(days);
    const auto weak_end = std::find_if(keys.begin(), keys.end(), [](const KeyWeakness& key) {
        return key.weakness < focus_weakness;
    });
    keys.erase(weak_end, keys.end());
    if (keys.size() > focus_key_limit) {
        keys.resize(focus_key_limit);
    }
    return keys;
}

std::string focus_characters(const std::vector<KeyWeakness>& keys) {
    std::string characters;
    for (const KeyWeakness& key : keys) {
        characters += static_cast<char>(key.character);
    }
    return characters;
}

std::vector<KeyWeakness> load_focus_keys(const StoreOptions& options,
                                         const console::LocalTime& now) {
    const std::vector<DayCharacterKeys> days = load_daily_keys(options, now);
    return focus_keys(days);
}

}  // namespace progress
