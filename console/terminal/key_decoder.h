// What a key read from the terminal means to the programs: ncurses' key
// codes and typed characters turned into the key-poll form of the PC
// keyboard (one character, or 0 and the scan code).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace console {

// How ncurses delivered the input: a typed character (wget_wch's OK) or a
// key code (KEY_CODE_YES).
enum class KeyInput { character, key_code };

// The key-poll text of one input, or nothing for input the programs have no
// key for (characters outside ASCII, unknown keys, mouse and resize events).
std::optional<std::string> decode_key(KeyInput input, std::uint32_t code);

// A terminal sends Alt and a key as ESC followed by the key's character. The
// PC keyboard gives Alt and a letter or digit an extended code of its own
// (Alt+A is 0 and 30); Alt with any other character gives nothing.
std::optional<std::string> decode_alt_key(std::uint32_t character);

}  // namespace console
