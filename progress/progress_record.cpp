// The per-character counts of a race or session, and the time of a record
// as it is kept.
#include "progress/progress_record.h"

#include <algorithm>
#include <cstdio>

namespace progress {

// Tallies keys in two stores: counters indexed by character code, and a list with one entry for
// each pair of expected and typed key. A wrong key is searched for in the list, where an empty
// `expected` matches only another empty one; its entry is counted up, or appended with 1. The
// totals are summed afresh from the stores on each call, so no running sum has to be kept in step.
void KeyTally::typed_wrong(std::optional<unsigned char> expected, unsigned char typed) {
    const auto same = [&](const WrongKey& key) {
        return key.expected == expected && key.typed == typed;
    };
    const auto found = std::find_if(m_wrong_keys.begin(), m_wrong_keys.end(), same);
    if (found != m_wrong_keys.end()) {
        ++found->times;
    } else {
        m_wrong_keys.push_back({expected, typed, 1});
    }
}

void KeyTally::add_times(const KeyTally& other) {
    for (std::size_t code = 0; code < m_counts.size(); ++code) {
        m_counts[code].timed += other.m_counts[code].timed;
        m_counts[code].time_ms += other.m_counts[code].time_ms;
    }
}

std::vector<CharacterCount> KeyTally::characters() const {
    std::vector<CharacterCount> characters;
    for (std::size_t code = 0; code < m_counts.size(); ++code) {
        const Counts& counts = m_counts[code];
        if (counts != Counts{}) {
            characters.push_back({static_cast<unsigned char>(code), counts.came_up,
                                  counts.typed_right, counts.timed, counts.time_ms});
        }
    }
    return characters;
}

std::int64_t KeyTally::right_keys() const {
    std::int64_t right = 0;
    for (const Counts& counts : m_counts) {
        right += counts.typed_right;
    }
    return right;
}

std::int64_t KeyTally::wrong_key_count() const {
    std::int64_t wrong = 0;
    for (const WrongKey& key : m_wrong_keys) {
        wrong += key.times;
    }
    return wrong;
}

bool KeyTally::empty() const {
    const auto untouched = [](const Counts& counts) { return counts == Counts{}; };
    // A wrong key changes only the list, never m_counts, so both stores have to be looked at.
    return m_wrong_keys.empty() && std::all_of(m_counts.begin(), m_counts.end(), untouched);
}

std::string record_time_text(const LocalTime& time) {
    char text[80];
    // The zeros in front make text order agree with time order: month 3 is written 03 and sorts
    // before 10, where a bare 3 would sort after it.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return text;
}

}  // namespace progress
