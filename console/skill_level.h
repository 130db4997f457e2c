// The player's skill level in the game, Beginning, Intermediate or
// Advanced: chosen at set-up, it paces the races and decides which pages a
// level has, and every record of a race keeps it.
#pragma once

namespace console {

enum class SkillLevel { beginning, intermediate, advanced };

}  // namespace console
