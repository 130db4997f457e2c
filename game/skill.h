// The skill levels of the game, Beginning, Intermediate and Advanced, and
// what each changes, one row apiece: the step factors that pace the two
// races, the first drill line of the opening exercises, the words of the
// word practice page, and whether the finger guide page opens a level.
#pragma once

#include <array>
#include <cstddef>

namespace game {

// The player's skill level, chosen at set-up.
enum class SkillLevel { beginning, intermediate, advanced };

// The skill levels' step factors, of the letter race and of the word race.
inline constexpr float beginning_letter_factor = 100, beginning_word_factor = 500;
inline constexpr float intermediate_letter_factor = 50, intermediate_word_factor = 250;
inline constexpr float advanced_letter_factor = 10, advanced_word_factor = 80;

enum class FingerGuidePage { shown, skipped };

struct SkillRow {
    SkillLevel skill_level;
    char key;  // the menu's answer, upper case; the lower case is taken as well
    float letter_step_factor;
    float word_step_factor;
    int first_drill_line;  // 0: no opening exercises
    int practice_words;    // 0: no word practice page
    FingerGuidePage finger_guide_page;
};

inline constexpr std::array<SkillRow, 3> skill_rows{{
    {SkillLevel::beginning, 'B', beginning_letter_factor, beginning_word_factor, 1, 10,
     FingerGuidePage::shown},
    {SkillLevel::intermediate, 'I', intermediate_letter_factor, intermediate_word_factor, 3, 5,
     FingerGuidePage::shown},
    {SkillLevel::advanced, 'A', advanced_letter_factor, advanced_word_factor, 0, 0,
     FingerGuidePage::skipped},
}};

constexpr const SkillRow& skill_row(SkillLevel skill_level) {
    return skill_rows[static_cast<std::size_t>(skill_level)];
}

// Whether the player types opening exercises, and the word practice page.
constexpr bool has_exercises(SkillLevel skill_level) {
    return skill_row(skill_level).first_drill_line > 0;
}
constexpr bool has_word_practice(SkillLevel skill_level) {
    return skill_row(skill_level).practice_words > 0;
}

}  // namespace game
