// What each key of a layout types, without and with shift, and the finger
// that types it. The keys are the physical keys of the PC keyboard, each
// named by what it types on the US layout. Fingers follow key positions:
// a key has the same finger on every layout, and a finger is named by the
// key it rests on in the layout's home row (the left index finger, the
// f-finger of the US layout, is the "u-finger" on Dvorak).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "keyboard/layout.h"

namespace keyboard {

// The fingers, by the US home key they rest on, and the thumbs on the
// space bar.
enum class Finger { a, s, d, f, j, k, l, semicolon, thumbs };

inline constexpr std::array<Finger, 9> fingers = {Finger::a, Finger::s,         Finger::d,
                                                  Finger::f, Finger::j,         Finger::k,
                                                  Finger::l, Finger::semicolon, Finger::thumbs};

enum class Hand { left, right };

// Characters are the programs' code-page-437 codes. A key types no
// character at a shift where the layout has a dead key, or a character the
// PC's character set lacks (de's §).
inline constexpr unsigned char no_character = 0;

// The key between the left shift and z, which ISO keyboards (uk, de, fr)
// have and the US keyboard lacks, has no US character to be named by.
inline constexpr char iso_extra_key = '\0';

struct LayoutKey {
    int row;                // 0: the digit row, down to 4: the space bar
    unsigned char plain;    // what the key types without shift
    unsigned char shifted;  // and with shift
    Finger finger;
    char us_key;  // what the same key types on the US layout without shift
};

inline constexpr int keyboard_rows = 5;

// Every key of the layout's keyboard, row by row, left to right, as its
// keyboard has them: 48 keys on the US-shaped layouts; 49 on uk, de and fr,
// whose backslash-place key sits at the end of the home row.
std::span<const LayoutKey> layout_keys(Layout layout);

// The key that types a character, with or without shift; none for a
// character that no key of the layout types (no_character included).
const LayoutKey* key_of(Layout layout, unsigned char character);

// The character that the key which types `us_character` on the US layout
// types on `layout`, with the same shift: 'u' for 'f' on Dvorak, 'U' for
// 'F'. no_character when the US layout has no key for it, or when that key
// types nothing there on the layout.
unsigned char remap(Layout layout, unsigned char us_character);

// remap() of every character of a US text. A character that remap() cannot
// move stays as it is; on the game's layouts every key types a character,
// so nothing stays behind there.
std::string remap_text(Layout layout, std::string_view us_text);

// The layout's home-row keys of a hand, from the little finger in: "asdf"
// and "jkl;" on the US layout, "aoeu" and "htns" on Dvorak.
std::string home_keys(Layout layout, Hand hand);

// "a-finger" to ";-finger" on the US layout, "u-finger" for Finger::f on
// Dvorak; "thumbs" for the thumbs.
std::string finger_name(Layout layout, Finger finger);

// Which finger of which hand that is: "left little finger" ... "right
// little finger", "the space bar" for the thumbs.
std::string_view finger_place(Finger finger);

}  // namespace keyboard
