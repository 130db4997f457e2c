// The finger guide page's texts moved onto a layout. The US lines name a
// key by its character standing as a word of its own ("type g with", "on
// #,"), the 0 key by the word "zero", and a finger by its home key before
// "-finger" or "-" ("your f-finger", "your a- and j-fingers"); each of
// these becomes what the same key types in the layout, and every other
// word stays. A key's character is one character on every layout, so the
// lines keep their lengths.
#include "game/layout_guides.h"

#include <string_view>

#include "game/tables.h"
#include "keyboard/key_table.h"

namespace game {

namespace {

using keyboard::Layout;

constexpr std::string_view placement_left = "  Place the fingers of your left hand on the letters";

std::string key_in(Layout layout, char us_character) {
    return std::string(1, static_cast<char>(keyboard::remap(layout, us_character)));
}

// One word of a guide line, blanks apart.
std::string guide_word_in(Layout layout, std::string_view word) {
    if (word == "zero") {
        return keyboard::remap(layout, '0') == '0' ? std::string(word) : key_in(layout, '0');
    }
    const bool names_key = word.size() == 1 || (word.size() == 2 && word[1] == ',');
    const bool names_finger = word.size() >= 2 && word[1] == '-';
    if (names_key || names_finger) {
        return key_in(layout, word[0]) + std::string(word.substr(1));
    }
    return std::string(word);
}

std::string guide_text_in(Layout layout, std::string_view text) {
    std::string moved;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(' ', start);
        moved += guide_word_in(layout, text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return moved;
        }
        moved += ' ';
        start = end + 1;
    }
}

}  // namespace

PlacementRows layout_placement_rows(Layout layout) {
    return {std::string(placement_left),
            "`" + keyboard::home_keys(layout, keyboard::Hand::left) +
                "'  and the fingers of your right hand on the letters `" +
                keyboard::home_keys(layout, keyboard::Hand::right) + "'."};
}

LayoutFingerGuide layout_finger_guide(Layout layout, int level) {
    const FingerGuide guide = finger_guide(level);
    return {guide_text_in(layout, guide.first), guide_text_in(layout, guide.second)};
}

}  // namespace game
