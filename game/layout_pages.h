// The pages that name keys of the letter pool by what those keys type on
// the US layout (the main menu's table of levels, the letter section's
// introduction, the first instructions page), in a keyboard layout. A
// learner on another layout types other characters with the same keys, so
// these pages name what the keys type there, in the same rows and from
// the same columns; the words around the names stay as they are.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "keyboard/layout.h"

namespace game {

// Where a page names keys: on `row`, from `column`, the US text `us_keys`,
// which is either the keys' own characters ("asdf", "gh", "1290") or the
// name of one key: "comma", "period", "backslash" (the page's name for the
// key of "/") or "question mark".
struct NamedKeys {
    int row;
    int column;
    std::string_view us_keys;
};

// The row with the names that `table` gives for it moved onto the layout:
// each character becomes what its key types in the layout, and a key's name
// stays where the layout's key types the same character as on the US
// layout and becomes that character where it types another ("comma" is "w"
// on Dvorak). Names of one row are listed left to right; a name that the
// row does not hold where the table says is a fault of the table
// (std::logic_error). On the US layout the row stays as it is.
std::string row_in_layout(keyboard::Layout layout, int row, std::string_view us_row,
                          std::span<const NamedKeys> table);

}  // namespace game
