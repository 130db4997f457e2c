// Which characters the keyboard types beyond ASCII. A terminal in a UTF-8
// locale sends é as two bytes; the PC keyboard of a French or German PC
// typed it as code 130, its byte in the PC character set. The game gives
// codes 130 to 133 to its function keys, so a program takes such typed
// characters only when it asks for them.
#pragma once

#include <cstdint>
#include <optional>

#include "console/cp437.h"
#include "console/keys.h"

namespace console {

enum class TypedCharacters {
    ascii,             // codes 1 to 127 only; a character outside ASCII is no key
    pc_character_set,  // also the characters of the PC character set, codes 128 to 255
};

// The key of a character outside ASCII typed at a UTF-8 terminal, when the
// program takes PC characters: its byte in the PC character set. None for a
// character the set has no form for, nor for the glyphs of the control
// codes and of 127, which would type Ctrl and a letter or Backspace (a
// typed smiling face is not Ctrl-A).
inline std::optional<Key> typed_character_key(char32_t code_point) {
    const std::optional<std::uint8_t> byte =
        code_point < 0x80 ? std::nullopt : cp437_byte_of(code_point);
    if (!byte || *byte < 0x80) {
        return std::nullopt;
    }
    return keys::character(*byte);
}

}  // namespace console
