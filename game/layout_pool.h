// The letter pool in a keyboard layout. A level teaches the same keys with
// the same fingers on every layout, so each character of the pool becomes
// the character its key types in the layout (with shift for the capitals
// and the shifted signs), and a level's share is, as on the US layout, the
// first N(level) characters of that pool.
#pragma once

#include <string>

#include "keyboard/layout.h"

namespace game {

// The 70 characters of the letter pool as the layout types them; the US
// layout's is the letter pool itself.
std::string layout_letter_pool(keyboard::Layout layout);

// The first N(level) characters of the layout's pool.
std::string layout_share(keyboard::Layout layout, int level);

// The characters that the level adds to the previous level's share: "gh" on
// the US layout's level 2, "id" on Dvorak's.
std::string layout_new_keys(keyboard::Layout layout, int level);

}  // namespace game
