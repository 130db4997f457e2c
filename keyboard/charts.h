// The layouts' published charts, written as their key caps: for each row of
// keys, left to right, the key's character without shift and with shift,
// one key cap after another with a blank between them. "∅" stands where a
// key types nothing at that shift. Charts are written in UTF-8 so that they
// read as the keyboards are printed; key_table.cpp turns them into the
// programs' code-page-437 codes when the program is built.
//
// Only the two plain shift states are charted: what AltGr gives is no part
// of the programs' practice. A dead key (de's ^ and ´, fr's ^ and ¨) puts an
// accent on the next letter, which then comes in as one character; on its
// own it types nothing, so its accent is charted for the reader and listed
// as dead, and the key counts as typing no character. So does a key whose
// character the PC's character set lacks (de's and fr's §).
#pragma once

#include <array>
#include <string_view>

#include "keyboard/layout.h"

namespace keyboard::charts {

// ANSI keyboards (the US one) have the backslash key at the end of the top
// letter row; ISO keyboards have it at the end of the home row, beside
// Enter, and one more key between the left shift and z.
enum class Form { ansi, iso };

struct Chart {
    Form form;
    std::array<std::u8string_view, 4> rows;  // the digit row down to the bottom letter row
    std::u8string_view dead;                 // the accents that the dead keys put
};

inline constexpr char32_t no_cap = U'∅';

// In the order of the Layout enumeration.
inline constexpr std::array<Chart, all_layouts.size()> charts = {{
    // us
    {Form::ansi,
     {u8"`~ 1! 2@ 3# 4$ 5% 6^ 7& 8* 9( 0) -_ =+", u8"qQ wW eE rR tT yY uU iI oO pP [{ ]} \\|",
      u8"aA sS dD fF gG hH jJ kK lL ;: '\"", u8"zZ xX cC vV bB nN mM ,< .> /?"},
     u8""},
    // dvorak
    {Form::ansi,
     {u8"`~ 1! 2@ 3# 4$ 5% 6^ 7& 8* 9( 0) [{ ]}", u8"'\" ,< .> pP yY fF gG cC rR lL /? =+ \\|",
      u8"aA oO eE uU iI dD hH tT nN sS -_", u8";: qQ jJ kK xX bB mM wW vV zZ"},
     u8""},
    // colemak
    {Form::ansi,
     {u8"`~ 1! 2@ 3# 4$ 5% 6^ 7& 8* 9( 0) -_ =+", u8"qQ wW fF pP gG jJ lL uU yY ;: [{ ]} \\|",
      u8"aA rR sS tT dD hH nN eE iI oO '\"", u8"zZ xX cC vV bB kK mM ,< .> /?"},
     u8""},
    // colemak-dh: g and m come to the home row, d and h go down beside c
    {Form::ansi,
     {u8"`~ 1! 2@ 3# 4$ 5% 6^ 7& 8* 9( 0) -_ =+", u8"qQ wW fF pP bB jJ lL uU yY ;: [{ ]} \\|",
      u8"aA rR sS tT gG mM nN eE iI oO '\"", u8"zZ xX cC dD vV kK hH ,< .> /?"},
     u8""},
    // workman
    {Form::ansi,
     {u8"`~ 1! 2@ 3# 4$ 5% 6^ 7& 8* 9( 0) -_ =+", u8"qQ dD rR wW bB jJ fF uU pP ;: [{ ]} \\|",
      u8"aA sS hH tT gG yY nN eE oO iI '\"", u8"zZ xX mM cC vV kK lL ,< .> /?"},
     u8""},
    // uk
    {Form::iso,
     {u8"`¬ 1! 2\" 3£ 4$ 5% 6^ 7& 8* 9( 0) -_ =+", u8"qQ wW eE rR tT yY uU iI oO pP [{ ]}",
      u8"aA sS dD fF gG hH jJ kK lL ;: '@ #~", u8"\\| zZ xX cC vV bB nN mM ,< .> /?"},
     u8""},
    // de
    {Form::iso,
     {u8"^° 1! 2\" 3§ 4$ 5% 6& 7/ 8( 9) 0= ß? ´`", u8"qQ wW eE rR tT zZ uU iI oO pP üÜ +*",
      u8"aA sS dD fF gG hH jJ kK lL öÖ äÄ #'", u8"<> yY xX cC vV bB nN mM ,; .: -_"},
     u8"^´`"},
    // fr
    {Form::iso,
     {u8"²∅ &1 é2 \"3 '4 (5 -6 è7 _8 ç9 à0 )° =+", u8"aA zZ eE rR tT yY uU iI oO pP ^¨ $£",
      u8"qQ sS dD fF gG hH jJ kK lL mM ù% *µ", u8"<> wW xX cC vV bB nN ,? ;. :/ !§"},
     u8"^¨"},
}};

}  // namespace keyboard::charts
