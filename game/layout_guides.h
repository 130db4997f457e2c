// The finger guide page in a keyboard layout: the placement rows name the
// layout's home-row keys, and the level's guide lines name the characters
// that the level's keys type in the layout and the fingers by the layout's
// home-row keys, on the same rows, from the same columns and with the same
// line breaks as on the US layout.
#pragma once

#include <string>

#include "keyboard/layout.h"

namespace game {

// Rows 4 and 5 of the finger guide page.
struct PlacementRows {
    std::string left;   // row 4
    std::string right;  // row 5, naming both hands' home keys
};
PlacementRows layout_placement_rows(keyboard::Layout layout);

// The level's guide lines in the layout: the first is drawn at row 7 from
// column 3, the second (where there is one) on row 8 from column 1. Both
// are empty on level 1. "Always type i with your u-finger and d with your
// h-finger." is Dvorak's line of level 2.
struct LayoutFingerGuide {
    std::string first;
    std::string second;
};
LayoutFingerGuide layout_finger_guide(keyboard::Layout layout, int level);

}  // namespace game
