// The US key table, which the report draws by default, against what the
// game teaches: every "type x with your f-finger" of the finger guides must
// name the finger the heat map's finger summary counts x for, so the two
// cannot drift apart.
#include "keyboard/key_table.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/tables.h"

namespace progress {
namespace {

using keyboard::Finger;
using keyboard::Layout;

const keyboard::LayoutKey* key_of(unsigned char character) {
    return keyboard::key_of(Layout::us, character);
}

std::string finger_name(Finger finger) {
    return keyboard::finger_name(Layout::us, finger);
}

struct Taught {
    unsigned char character;
    Finger finger;
};

Finger finger_of_home_key(char home_key) {
    switch (std::tolower(static_cast<unsigned char>(home_key))) {
        case 'a':
            return Finger::a;
        case 's':
            return Finger::s;
        case 'd':
            return Finger::d;
        case 'f':
            return Finger::f;
        case 'j':
            return Finger::j;
        case 'k':
            return Finger::k;
        case 'l':
            return Finger::l;
        default:
            return Finger::semicolon;
    }
}

unsigned char character_of(const std::string& word) {
    return word == "zero" ? '0' : static_cast<unsigned char>(word.front());
}

void add_matches(const std::string& text, const std::regex& pattern, int character_group,
                 int finger_group, std::vector<Taught>& taught) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        taught.push_back({character_of((*it)[character_group]),
                          finger_of_home_key((*it)[finger_group].str().front())});
    }
}

// "x with your s-finger" (not "on shift"), "your ;-finger on the ? key"
// (the key's finger where shift takes the other hand), and "& with your
// a- and j-fingers" (shift, then the key).
std::vector<Taught> taught_on_level(int level) {
    const game::FingerGuide guide = game::finger_guide(level);
    const std::string text = std::string(guide.first) + " " + std::string(guide.second);
    static const std::regex plain(R"((\S+) with your (\S)-finger(?! on shift))");
    static const std::regex on_key(R"(your (\S)-finger on (the )?(\S)(?=[ ,.]|$))");
    static const std::regex two_hands(R"((\S+) with your (\S)- and (\S)-fingers)");
    std::vector<Taught> taught;
    add_matches(text, plain, 1, 2, taught);
    add_matches(text, on_key, 3, 1, taught);
    add_matches(text, two_hands, 1, 3, taught);
    return taught;
}

TEST(KeyboardLayout, EveryFingerGuideNamesTheFingerTheSummaryCounts) {
    std::set<unsigned char> checked;
    for (int level = 2; level <= game::level_count; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<Taught> taught = taught_on_level(level);
        EXPECT_FALSE(taught.empty()) << "the guide of every level after 1 teaches a key";
        for (const Taught& t : taught) {
            SCOPED_TRACE(std::string(1, static_cast<char>(t.character)));
            const keyboard::LayoutKey* key = key_of(t.character);
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(finger_name(key->finger), finger_name(t.finger));
            checked.insert(t.character);
        }
    }
    // The guides' hardest sentences were read: shift on the other hand.
    for (const unsigned char c : {'?', '#', '$', '&', '0', '9', '/'}) {
        EXPECT_TRUE(checked.count(c)) << c;
    }
}

TEST(KeyboardLayout, TheHomeRowIsTypedByTheFingersNamedAfterIt) {
    for (const char c : std::string("asdfjkl;")) {
        SCOPED_TRACE(c);
        EXPECT_EQ(finger_name(key_of(static_cast<unsigned char>(c))->finger),
                  std::string(1, c) + "-finger");
    }
}

TEST(KeyboardLayout, ShiftedCharactersCountForTheKeyTheyAreOn) {
    const struct {
        unsigned char character;
        char plain;
    } cases[] = {{'A', 'a'},  {'?', '/'}, {'#', '3'}, {'"', '\''},
                 {'|', '\\'}, {'~', '`'}, {' ', ' '}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.plain);
        ASSERT_NE(key_of(row.character), nullptr);
        EXPECT_EQ(key_of(row.character)->plain, row.plain);
    }
    // Code-page-437 letters and control codes are on no key of the layout.
    for (const int code : {0, 9, 13, 127, 130, 255}) {
        EXPECT_EQ(key_of(static_cast<unsigned char>(code)), nullptr) << code;
    }
}

TEST(KeyboardLayout, EveryPrintableAsciiCharacterHasExactlyOneKey) {
    for (int code = 32; code < 127; ++code) {
        int keys = 0;
        for (const keyboard::LayoutKey& key : keyboard::layout_keys(Layout::us)) {
            keys += key.plain == code || (key.shifted == code && key.plain != key.shifted);
        }
        EXPECT_EQ(keys, 1) << static_cast<char>(code);
    }
}

}  // namespace
}  // namespace progress
