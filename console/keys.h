// A key as the key poll delivers it: one character for ordinary keys, or
// the extended code of a key that has no character of its own (code 0 and
// the key's scan code, as F1 is 0 and 59). The keys the programs name are
// constants here.
#pragma once

#include <cstdint>
#include <string>

namespace console {

struct Key {
    std::uint8_t code = 0;  // the character; 0 for an extended key
    std::uint8_t scan = 0;  // the scan code of an extended key

    constexpr bool is_extended() const { return code == 0; }
    // The key-poll text: the character, or 0 and the scan code.
    std::string text() const {
        return is_extended() ? std::string{'\0', static_cast<char>(scan)}
                             : std::string(1, static_cast<char>(code));
    }
    bool operator==(const Key&) const = default;
};

namespace keys {

// The key of a character (code 1 to 255; a char above 127 counts as its
// code-page-437 code).
constexpr Key character(int code) {
    return Key{static_cast<std::uint8_t>(code), 0};
}

constexpr Key extended(int scan_code) {
    return Key{0, static_cast<std::uint8_t>(scan_code)};
}

inline constexpr Key enter = character(13);
inline constexpr Key backspace = character(8);
inline constexpr Key escape = character(27);
inline constexpr Key tab = character(9);
inline constexpr Key space = character(' ');

inline constexpr int scan_f1 = 59;  // F1 to F10 are 59 to 68
inline constexpr int scan_up = 72;
inline constexpr int scan_left = 75;
inline constexpr int scan_right = 77;
inline constexpr int scan_down = 80;
inline constexpr int scan_home = 71;
inline constexpr int scan_end = 79;
inline constexpr int scan_page_up = 73;
inline constexpr int scan_page_down = 81;
inline constexpr int scan_insert = 82;
inline constexpr int scan_delete = 83;

// Function key n (1 to 10) as its code pair.
constexpr Key function_key(int n) {
    return extended(scan_f1 + n - 1);
}

inline constexpr Key f1 = function_key(1);
inline constexpr Key up = extended(scan_up);
inline constexpr Key down = extended(scan_down);
inline constexpr Key left = extended(scan_left);
inline constexpr Key right = extended(scan_right);
inline constexpr Key home = extended(scan_home);
inline constexpr Key end = extended(scan_end);
inline constexpr Key page_up = extended(scan_page_up);
inline constexpr Key page_down = extended(scan_page_down);
inline constexpr Key insert = extended(scan_insert);
inline constexpr Key delete_key = extended(scan_delete);

// A character that shows as itself: the space bar to "~".
constexpr bool printable(Key key) {
    return key.code >= ' ' && key.code <= '~';
}

// The key of the letter `upper` or of its lower case.
constexpr bool either_case(Key key, char upper) {
    return key == character(upper) || key == character(upper - 'A' + 'a');
}

}  // namespace keys
}  // namespace console
