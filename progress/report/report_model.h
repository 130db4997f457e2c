// The report's figures, worked out from a history: the error rate of
// every key of the layout and of every finger, the five worst keys and
// the ten most frequent confusions. The text and JSON forms both show
// exactly these.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "progress/report/keyboard_layout.h"
#include "progress/store/history.h"

namespace progress {

inline constexpr std::size_t worst_key_count = 5;
inline constexpr std::size_t confusion_count = 10;

// Keys typed when a character of the key (or of a finger) was due.
struct KeyErrors {
    std::int64_t typed = 0;
    std::int64_t wrong = 0;
    // In percent; none when nothing was typed.
    std::optional<double> rate() const;
};

struct KeyRate {
    const KeyboardKey* key = nullptr;
    KeyErrors errors;
};

struct FingerRate {
    Finger finger = Finger::a;
    KeyErrors errors;
};

// The heat map's scale, from good to bad: under 2 %, under 5 %, under 10 %,
// 10 % and more.
enum class Heat { not_typed, good, fair, poor, bad };
Heat heat_of(const KeyErrors& errors);

struct Report {
    History history;
    std::vector<KeyRate> keys;  // every key of the layout, in its order
    std::vector<KeyRate> worst_keys;
    std::vector<FingerRate> fingers;
    std::vector<Confusion> confusions;
    bool keys_typed() const;
};

Report build_report(History history);

}  // namespace progress
