// The key table of the terminal: which ncurses key or typed character stands
// for which key of the PC keyboard.
#include "console/terminal/key_decoder.h"

#include <array>

#include "console/keys.h"
#include "console/terminal/curses_api.h"

namespace console {

namespace {

// A PC key: its own character, or (extended) 0 and this scan code.
enum class PcKey { character, extended };

struct KeyRow {
    KeyInput input;
    std::uint32_t code;
    PcKey kind;
    int value;
};

constexpr KeyRow key_code(int code, PcKey kind, int value) {
    return {KeyInput::key_code, static_cast<std::uint32_t>(code), kind, value};
}

constexpr KeyRow character(int code, int value) {
    return {KeyInput::character, static_cast<std::uint32_t>(code), PcKey::character, value};
}

// The keypad's own codes (A1 to C3) stand for the keys printed on it, for
// terminals that report them so.
constexpr std::array key_table{
    key_code(KEY_F(1), PcKey::extended, keys::scan_f1),
    key_code(KEY_F(2), PcKey::extended, keys::scan_f1 + 1),
    key_code(KEY_F(3), PcKey::extended, keys::scan_f1 + 2),
    key_code(KEY_F(4), PcKey::extended, keys::scan_f1 + 3),
    key_code(KEY_F(5), PcKey::extended, keys::scan_f1 + 4),
    key_code(KEY_F(6), PcKey::extended, keys::scan_f1 + 5),
    key_code(KEY_F(7), PcKey::extended, keys::scan_f1 + 6),
    key_code(KEY_F(8), PcKey::extended, keys::scan_f1 + 7),
    key_code(KEY_F(9), PcKey::extended, keys::scan_f1 + 8),
    key_code(KEY_F(10), PcKey::extended, keys::scan_f1 + 9),
    key_code(KEY_UP, PcKey::extended, keys::scan_up),
    key_code(KEY_DOWN, PcKey::extended, keys::scan_down),
    key_code(KEY_LEFT, PcKey::extended, keys::scan_left),
    key_code(KEY_RIGHT, PcKey::extended, keys::scan_right),
    key_code(KEY_HOME, PcKey::extended, keys::scan_home),
    key_code(KEY_A1, PcKey::extended, keys::scan_home),
    key_code(KEY_END, PcKey::extended, keys::scan_end),
    key_code(KEY_C1, PcKey::extended, keys::scan_end),
    key_code(KEY_PPAGE, PcKey::extended, keys::scan_page_up),
    key_code(KEY_A3, PcKey::extended, keys::scan_page_up),
    key_code(KEY_NPAGE, PcKey::extended, keys::scan_page_down),
    key_code(KEY_C3, PcKey::extended, keys::scan_page_down),
    key_code(KEY_IC, PcKey::extended, keys::scan_insert),
    key_code(KEY_DC, PcKey::extended, keys::scan_delete),
    key_code(KEY_ENTER, PcKey::character, keys::enter),
    key_code(KEY_BACKSPACE, PcKey::character, keys::backspace),
    character('\r', keys::enter),
    character('\n', keys::enter),
    character(127, keys::backspace),
    character('\b', keys::backspace),
    character('\t', keys::tab),
    character(27, keys::escape),
};

// The scan codes of the PC keyboard's letter keys, "a" to "z", which Alt
// and a letter delivers; Alt and a digit gives 120 for "1" to 129 for "0".
constexpr std::array<int, 26> alt_letter_scan_codes{30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                    36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                    31, 20, 22, 47, 17, 45, 21, 44};
constexpr int alt_digit_one_scan_code = 120;

std::string pc_key_text(PcKey kind, int value) {
    return kind == PcKey::extended ? keys::extended(value) : keys::code(value);
}

}  // namespace

// Characters outside the table: printable ASCII is itself, and so are the
// control characters that Ctrl and a letter type (1 to 26 and the like), as
// the PC keyboard delivers them. Nothing above 127 is produced by typing:
// those codes are the game's function-key codes.
std::optional<std::string> decode_key(KeyInput input, std::uint32_t code) {
    for (const KeyRow& row : key_table) {
        if (row.input == input && row.code == code) {
            return pc_key_text(row.kind, row.value);
        }
    }
    if (input == KeyInput::character && code >= 1 && code < 127) {
        return keys::code(static_cast<int>(code));
    }
    return std::nullopt;
}

std::optional<std::string> decode_alt_key(std::uint32_t character) {
    if (character >= 'A' && character <= 'Z') {
        character += 'a' - 'A';
    }
    if (character >= 'a' && character <= 'z') {
        return keys::extended(alt_letter_scan_codes[character - 'a']);
    }
    if (character >= '1' && character <= '9') {
        return keys::extended(alt_digit_one_scan_code + static_cast<int>(character - '1'));
    }
    if (character == '0') {
        return keys::extended(alt_digit_one_scan_code + 9);
    }
    return std::nullopt;
}

}  // namespace console
