// The US layout. The fingers follow the game's finger guides: g with the
// f-finger, 9 with the l-finger, 0 and p with the ;-finger, and so on; a
// shifted character counts for the key it is on (# for 3, ? for /).
#include "progress/report/keyboard_layout.h"

namespace progress {

namespace {

using enum Finger;

// clang-format off
constexpr std::array<KeyboardKey, 48> layout = {{
    {0, '`', '~', a}, {0, '1', '!', a}, {0, '2', '@', s}, {0, '3', '#', d}, {0, '4', '$', f},
    {0, '5', '%', f}, {0, '6', '^', j}, {0, '7', '&', j}, {0, '8', '*', k}, {0, '9', '(', l},
    {0, '0', ')', semicolon}, {0, '-', '_', semicolon}, {0, '=', '+', semicolon},
    {1, 'q', 'Q', a}, {1, 'w', 'W', s}, {1, 'e', 'E', d}, {1, 'r', 'R', f}, {1, 't', 'T', f},
    {1, 'y', 'Y', j}, {1, 'u', 'U', j}, {1, 'i', 'I', k}, {1, 'o', 'O', l},
    {1, 'p', 'P', semicolon}, {1, '[', '{', semicolon}, {1, ']', '}', semicolon},
    {1, '\\', '|', semicolon},
    {2, 'a', 'A', a}, {2, 's', 'S', s}, {2, 'd', 'D', d}, {2, 'f', 'F', f}, {2, 'g', 'G', f},
    {2, 'h', 'H', j}, {2, 'j', 'J', j}, {2, 'k', 'K', k}, {2, 'l', 'L', l},
    {2, ';', ':', semicolon}, {2, '\'', '"', semicolon},
    {3, 'z', 'Z', a}, {3, 'x', 'X', s}, {3, 'c', 'C', d}, {3, 'v', 'V', f}, {3, 'b', 'B', f},
    {3, 'n', 'N', j}, {3, 'm', 'M', j}, {3, ',', '<', k}, {3, '.', '>', l},
    {3, '/', '?', semicolon},
    {4, ' ', ' ', thumbs},
}};
// clang-format on

struct FingerText {
    // Both views point at string literals, so they stay valid for the whole run.
    std::string_view name;
    std::string_view place;
};

// The rows must stand in the order of the Finger enumerators, since the two lookups below use the
// enumerator's value as the index. A row left out would still compile and leave empty texts at the
// end.
constexpr std::array<FingerText, fingers.size()> finger_texts = {{
    {"a-finger", "left little finger"},
    {"s-finger", "left ring finger"},
    {"d-finger", "left middle finger"},
    {"f-finger", "left index finger"},
    {"j-finger", "right index finger"},
    {"k-finger", "right middle finger"},
    {"l-finger", "right ring finger"},
    {";-finger", "right little finger"},
    {"thumbs", "the space bar"},
}};

}  // namespace

// The span views a constant table, so callers may keep it and pointers to its keys.
std::span<const KeyboardKey> keyboard_keys() {
    return layout;
}

const KeyboardKey* key_of(unsigned char character) {
    for (const KeyboardKey& key : layout) {
        // Plain char may be signed, so both characters are cast before they are compared with the
        // unsigned code. `#` matches the shifted character of the `3` key and so leads to the
        // d-finger.
        if (static_cast<unsigned char>(key.plain) == character ||
            static_cast<unsigned char>(key.shifted) == character) {
            return &key;
        }
    }
    // Callers must test for null: a code such as 0xE9 is on no key here.
    return nullptr;
}

std::string_view finger_name(Finger finger) {
    // Finger::j has the value 4 and picks the fifth row, "j-finger". The index is not checked, so
    // only the named enumerators may be passed.
    return finger_texts[static_cast<std::size_t>(finger)].name;
}

std::string_view finger_place(Finger finger) {
    return finger_texts[static_cast<std::size_t>(finger)].place;
}

}  // namespace progress
