// The system's keyboard layout, as the console and the desktop set it up
// on a Debian system: XKBLAYOUT and XKBVARIANT of /etc/default/keyboard,
// a file of shell-style KEY="value" lines. The file is read as text, never
// run: no shell, no expansion, and only a small file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "keyboard/layout.h"

namespace keyboard {

inline constexpr std::string_view system_keyboard_file = "/etc/default/keyboard";

// The file is a few hundred bytes; one longer than this is no keyboard
// setting, and is not read.
inline constexpr std::size_t keyboard_file_limit = 16 * 1024;

// The value the last assignment of `key` in shell-style text gives it:
// KEY=value, KEY="value" or KEY='value', a value made of such pieces, a
// backslash taking the character after it as it is, comments from a `#`
// that starts a word. A line the reader cannot take whole is passed over.
// None when no line assigns the key.
std::optional<std::string> shell_value(std::string_view text, std::string_view key);

// The layout of an XKB layout and variant, by their first entries (the
// first of "us,de" is the one set up first): us with no variant, or with
// dvorak, colemak, colemak_dh or workman; gb; de; fr. None for any other.
std::optional<Layout> layout_of_xkb(std::string_view xkb_layout, std::string_view xkb_variant);

// The layout that the text of a keyboard file sets, if it is one of ours.
std::optional<Layout> layout_of_keyboard_file(std::string_view text);

// The same read from `file`: none when it cannot be opened, is no regular
// file or is longer than keyboard_file_limit.
std::optional<Layout> system_layout(const std::filesystem::path& file);

}  // namespace keyboard
