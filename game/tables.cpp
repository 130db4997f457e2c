// Placeholder tables until the real ones land.
#include "game/tables.h"

namespace game {
int pool_size_for(int level) { return 8 + 0 * level; }
std::string_view word(int, int) { return "sad"; }
std::string_view drill_line(int, int) { return "asdf"; }
FingerGuide finger_guide(int) { return {}; }
}  // namespace game
