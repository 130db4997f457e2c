// The game's fixed tables: the letter pool, the pool size table, the word
// lists and the drill lines. They are constant data for the whole run.
#pragma once

#include <string_view>

namespace game {

inline constexpr int level_count = 16;
inline constexpr int words_per_level = 40;
inline constexpr int drill_lines_per_level = 4;

// The 70 practice characters; level L practises the first N(L) of them.
inline constexpr std::string_view letter_pool =
    "asdfjkl;gheiworutyqpvnbmc,x.z/?1290347856ASDFGHJKLQWERTYUIOPZXCVBNM#$&";

// N(level), the pool size of a level (1 to 16).
int pool_size_for(int level);

// Word `number` (1 to 40) of the level's word list.
std::string_view word(int level, int number);

// Drill line `number` (1 to 4) of the level, the text of opening exercise `number`.
std::string_view drill_line(int level, int number);

// The level's finger guide lines: the first is drawn at row 7 from column 3,
// the second (where there is one) on row 8 from column 1. Empty when absent.
struct FingerGuide {
    std::string_view first;
    std::string_view second;
};
FingerGuide finger_guide(int level);

}  // namespace game
