// The keys of the US layout in their rows, each with its two characters
// and the finger that types it in the home-row guide the game teaches
// (fingers named by their home keys: the a-finger to the ;-finger). One
// table gives the heat map its rows and the finger summary its fingers.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace progress {

enum class Finger { a, s, d, f, j, k, l, semicolon, thumbs };

inline constexpr std::array<Finger, 9> fingers = {Finger::a, Finger::s,         Finger::d,
                                                  Finger::f, Finger::j,         Finger::k,
                                                  Finger::l, Finger::semicolon, Finger::thumbs};

struct KeyboardKey {
    int row;  // 0: the digit row, down to 4: the space bar
    char plain;
    char shifted;
    Finger finger;
};

inline constexpr int keyboard_rows = 5;

// Every key of the table, row by row, left to right.
std::span<const KeyboardKey> keyboard_keys();

// The key that types a character, with or without shift; none for the
// characters the layout has no key for (accented letters, control codes).
const KeyboardKey* key_of(unsigned char character);

// "a-finger" ... ";-finger", "thumbs", and which finger of which hand that is.
std::string_view finger_name(Finger finger);
std::string_view finger_place(Finger finger);

}  // namespace progress
