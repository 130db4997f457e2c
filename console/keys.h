// Key texts as the key poll delivers them: one character for ordinary keys,
// a 0 and the scan code for the others.
#pragma once

#include <string>

namespace console::keys {

inline constexpr char enter = 13;
inline constexpr char backspace = 8;
inline constexpr char escape = 27;
inline constexpr char tab = 9;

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

// The two-character text of a key that has no character of its own.
inline std::string extended(int scan_code) {
    return std::string{'\0', static_cast<char>(scan_code)};
}

// Function key n (1 to 10) as its code pair.
inline std::string function_key(int n) {
    return extended(scan_f1 + n - 1);
}

inline bool is_extended(const std::string& key) {
    return key.size() == 2 && key[0] == '\0';
}

inline int scan_code(const std::string& key) {
    return is_extended(key) ? static_cast<unsigned char>(key[1]) : -1;
}

// A single-character key text from its code (0 to 255).
inline std::string code(int value) {
    return std::string(1, static_cast<char>(value));
}

}  // namespace console::keys
