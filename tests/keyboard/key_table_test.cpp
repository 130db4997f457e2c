// The key tables checked against well-known facts of each layout, through
// what the tables give: the rows as they read, single keys with and
// without shift, fingers and their names, and the moving of US characters
// onto a layout.
#include "keyboard/key_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace keyboard {
namespace {

// A row of the layout as its keys type it without shift ('~' with shift),
// left to right.
enum class Shift { off, on };
// The text follows the order of the table, so it reads left to right only because the keys of a
// row are stored that way. A key that types nothing adds a zero byte, which keeps the later keys
// in their places but means the text may contain zeros.
std::string row_text(Layout layout, int row, Shift shift) {
    std::string text;
    for (const LayoutKey& key : layout_keys(layout)) {
        if (key.row == row) {
            text.push_back(static_cast<char>(shift == Shift::on ? key.shifted : key.plain));
        }
    }
    return text;
}

// Keys are looked up by the US character of their place, whatever the layout types there. The
// returned reference points into the table behind layout_keys, so that table must outlive the
// call.
const LayoutKey& key_at(Layout layout, char us_key) {
    for (const LayoutKey& key : layout_keys(layout)) {
        if (key.us_key == us_key) {
            return key;
        }
    }
    // An unknown key ends the test with an exception, so there is no need for callers to check the
    // result.
    throw std::out_of_range("no such key");
}

// Row 0 is the digit row, 1 the one below it, 2 the home row and 3 the bottom row. The text is a
// std::string because it may hold zero bytes, at which a plain C string would end.
struct RowFact {
    Layout layout;
    int row;
    Shift shift;
    std::string text;
};

TEST(KeyTable, RowsReadAsThePublishedLayouts) {
    // Texts with a zero byte are built with their length: 12 is ten letters, the zero and one more
    // character. In the last one the literal is split after "\0", because "\012" would be read as
    // a single octal escape. Characters outside ASCII are written as their codes in the PC
    // character set.
    const RowFact facts[] = {
        {Layout::us, 2, Shift::off, "asdfghjkl;'"},
        {Layout::us, 1, Shift::on, "QWERTYUIOP{}|"},
        {Layout::dvorak, 2, Shift::off, "aoeuidhtns-"},
        {Layout::dvorak, 1, Shift::off, "',.pyfgcrl/=\\"},
        {Layout::dvorak, 3, Shift::off, ";qjkxbmwvz"},
        {Layout::dvorak, 0, Shift::off, "`1234567890[]"},
        {Layout::colemak, 2, Shift::off, "arstdhneio'"},
        {Layout::colemak, 1, Shift::off, "qwfpgjluy;[]\\"},
        {Layout::colemak_dh, 2, Shift::off, "arstgmneio'"},
        {Layout::colemak_dh, 3, Shift::off, "zxcdvkh,./"},
        {Layout::workman, 2, Shift::off, "ashtgyneoi'"},
        {Layout::workman, 2, Shift::on, "ASHTGYNEOI\""},
        {Layout::workman, 1, Shift::off, "qdrwbjfup;[]\\"},
        // ISO keyboards: the home row ends in the key beside Enter, and the
        // bottom row starts with the key left of z.
        {Layout::uk, 2, Shift::on, "ASDFGHJKL:@~"},
        {Layout::uk, 3, Shift::off, "\\zxcvbnm,./"},
        {Layout::de, 1, Shift::off, "qwertzuiop\x81+"},
        {Layout::de, 2, Shift::off, "asdfghjkl\x94\x84#"},
        {Layout::de, 3, Shift::off, "<yxcvbnm,.-"},
        {Layout::de, 3, Shift::on, ">YXCVBNM;:_"},
        {Layout::fr, 1, Shift::on, std::string("AZERTYUIOP\0\x9c", 12)},
        {Layout::fr, 2, Shift::off, "qsdfghjklm\x97*"},
        {Layout::fr, 3, Shift::off, "<wxcvbn,;:!"},
        {Layout::fr, 0, Shift::off, "\xfd&\x82\"'(-\x8a_\x87\x85)="},
        {Layout::fr, 0, Shift::on,
         std::string("\0"
                     "1234567890\xf8+",
                     13)},
    };
    for (const RowFact& fact : facts) {
        SCOPED_TRACE(testing::Message() << layout_name(fact.layout) << " row " << fact.row
                                        << (fact.shift == Shift::on ? " with shift" : ""));
        EXPECT_EQ(row_text(fact.layout, fact.row, fact.shift), fact.text);
    }
}

// The key is named by its US character, and the other two are what it types on the layout. They
// are unsigned so that codes above 127 compare correctly with the table.
struct KeyFact {
    Layout layout;
    char us_key;
    unsigned char plain;
    unsigned char shifted;
};

TEST(KeyTable, SingleKeysTypeWhatTheirLayoutsPrint) {
    // The second column is a place, not a character: the German key in the place of the US y types
    // z, and the one in the place of z types y. The two halves of a key are independent, so one
    // may type nothing while the other does, as on the German key for '3'.
    const KeyFact facts[] = {
        {Layout::uk, '2', '2', '"'},
        {Layout::uk, '\'', '\'', '@'},
        {Layout::uk, '3', '3', 156},  // the pound sign
        {Layout::uk, '`', '`', 170},  // the not sign
        {Layout::uk, iso_extra_key, '\\', '|'},
        {Layout::de, 'y', 'z', 'Z'},
        {Layout::de, 'z', 'y', 'Y'},
        {Layout::de, '-', 225, '?'},  // sharp s
        {Layout::de, '[', 129, 154},  // u and U with diaeresis
        // A character the PC set lacks, and dead keys, type nothing.
        {Layout::de, '3', '3', no_character},
        {Layout::de, '`', no_character, 248},
        {Layout::de, '=', no_character, no_character},
        {Layout::fr, 'q', 'a', 'A'},
        {Layout::fr, 'a', 'q', 'Q'},
        {Layout::fr, 'm', ',', '?'},
        {Layout::fr, '2', 130, '2'},
        {Layout::fr, '[', no_character, no_character},
        {Layout::fr, '\\', '*', 230},
        {Layout::fr, '/', '!', no_character},
        {Layout::dvorak, 'q', '\'', '"'},
        {Layout::dvorak, 'z', ';', ':'},
        {Layout::dvorak, '[', '/', '?'},
        {Layout::dvorak, '-', '[', '{'},
        {Layout::colemak, ';', 'o', 'O'},
        {Layout::colemak, 'p', ';', ':'},
        {Layout::colemak_dh, 'v', 'd', 'D'},
        {Layout::colemak_dh, 'm', 'h', 'H'},
        {Layout::workman, 'c', 'm', 'M'},
    };
    for (const KeyFact& fact : facts) {
        SCOPED_TRACE(testing::Message() << layout_name(fact.layout) << " key " << fact.us_key);
        // One lookup serves both checks, so plain and shifted are known to come from the same key.
        const LayoutKey& key = key_at(fact.layout, fact.us_key);
        EXPECT_EQ(key.plain, fact.plain);
        EXPECT_EQ(key.shifted, fact.shifted);
    }
}

TEST(KeyTable, IsoKeyboardsHaveOneKeyMoreAndUsShapedOnesNone) {
    // The US shape has 13, 13, 11 and 10 keys in its rows and the space bar, 48 in all. An ISO
    // keyboard adds the key left of the bottom row, and its key for the US backslash sits in row 2
    // instead of row 1.
    for (const Layout layout : all_layouts) {
        SCOPED_TRACE(std::string(layout_name(layout)));
        const bool iso = layout == Layout::uk || layout == Layout::de || layout == Layout::fr;
        EXPECT_EQ(layout_keys(layout).size(), iso ? 49u : 48u);
        EXPECT_EQ(key_at(layout, '\\').row, iso ? 2 : 1);
        // The space bar closes the table on all layouts, behind the four rows of character keys.
        EXPECT_EQ(layout_keys(layout).back().plain, ' ');
        EXPECT_EQ(layout_keys(layout).back().finger, Finger::thumbs);
    }
}

// A character typed by two keys, or lost, would be a slip in a chart.
TEST(KeyTable, NoCharacterIsOnTwoKeys) {
    for (const Layout layout : all_layouts) {
        SCOPED_TRACE(std::string(layout_name(layout)));
        // A multiset keeps repeated characters, where a set would hide the very duplicates looked
        // for here.
        std::multiset<unsigned char> typed;
        for (const LayoutKey& key : layout_keys(layout)) {
            // The space bar types a blank with and without shift and would count as a duplicate of
            // itself.
            if (key.us_key != ' ') {
                typed.insert(key.plain);
                typed.insert(key.shifted);
            }
        }
        for (const unsigned char character : typed) {
            // Several keys may type nothing, and a dead key may do so in both halves, so
            // no_character is allowed to occur more than once.
            if (character != no_character) {
                EXPECT_EQ(typed.count(character), 1u) << character;
            }
        }
    }
}

// The game's layouts move the US characters around and lose none.
TEST(KeyTable, TheGameLayoutsTypeTheUsCharactersAndNoOthers) {
    // Both halves of each key go into one set, so a character may change its key or its shift
    // state without making a difference here.
    const auto characters = [](Layout layout) {
        std::set<unsigned char> typed;
        for (const LayoutKey& key : layout_keys(layout)) {
            typed.insert(key.plain);
            typed.insert(key.shifted);
        }
        return typed;
    };
    for (const Layout layout : layouts_for(LayoutUse::game_levels)) {
        SCOPED_TRACE(std::string(layout_name(layout)));
        // Equal sets rule out both a lost character and an added one. The check after it is still
        // needed, since a gap in the US table as well would leave the sets equal.
        EXPECT_EQ(characters(layout), characters(Layout::us));
        EXPECT_EQ(characters(layout).count(no_character), 0u);
    }
}

// Fingers follow key positions, and the US table carries the same facts as
// the report's keyboard today, key for key.
TEST(KeyTable, FingersFollowKeyPlacesOnEveryLayout) {
    for (const Layout layout : all_layouts) {
        SCOPED_TRACE(std::string(layout_name(layout)));
        for (const LayoutKey& key : layout_keys(layout)) {
            // The extra ISO key has no counterpart on the US layout, so looking it up there would
            // throw.
            if (key.us_key != iso_extra_key) {
                EXPECT_EQ(key.finger, key_at(Layout::us, key.us_key).finger) << key.us_key;
            }
        }
    }
    // The loop passes over the extra key, so its finger is checked here, on one of the layouts
    // that have it.
    EXPECT_EQ(key_at(Layout::de, iso_extra_key).finger, Finger::a);
}

// The US keyboard as the report drew it when it knew no other layout: the
// progress reports of US typists read the same since.
struct ReportKey {
    // The characters are plain char because this keyboard has nothing outside ASCII; they are cast
    // to unsigned char when compared. The entries must stand in the order of the US layout table,
    // since the two are compared by index.
    int row;
    char plain;
    char shifted;
    Finger finger;
};

// clang-format off
constexpr ReportKey us_report_keys[] = {
    {0, '`', '~', Finger::a}, {0, '1', '!', Finger::a}, {0, '2', '@', Finger::s},
    {0, '3', '#', Finger::d}, {0, '4', '$', Finger::f}, {0, '5', '%', Finger::f},
    {0, '6', '^', Finger::j}, {0, '7', '&', Finger::j}, {0, '8', '*', Finger::k},
    {0, '9', '(', Finger::l}, {0, '0', ')', Finger::semicolon}, {0, '-', '_', Finger::semicolon},
    {0, '=', '+', Finger::semicolon},
    {1, 'q', 'Q', Finger::a}, {1, 'w', 'W', Finger::s}, {1, 'e', 'E', Finger::d},
    {1, 'r', 'R', Finger::f}, {1, 't', 'T', Finger::f}, {1, 'y', 'Y', Finger::j},
    {1, 'u', 'U', Finger::j}, {1, 'i', 'I', Finger::k}, {1, 'o', 'O', Finger::l},
    {1, 'p', 'P', Finger::semicolon}, {1, '[', '{', Finger::semicolon},
    {1, ']', '}', Finger::semicolon}, {1, '\\', '|', Finger::semicolon},
    {2, 'a', 'A', Finger::a}, {2, 's', 'S', Finger::s}, {2, 'd', 'D', Finger::d},
    {2, 'f', 'F', Finger::f}, {2, 'g', 'G', Finger::f}, {2, 'h', 'H', Finger::j},
    {2, 'j', 'J', Finger::j}, {2, 'k', 'K', Finger::k}, {2, 'l', 'L', Finger::l},
    {2, ';', ':', Finger::semicolon}, {2, '\'', '"', Finger::semicolon},
    {3, 'z', 'Z', Finger::a}, {3, 'x', 'X', Finger::s}, {3, 'c', 'C', Finger::d},
    {3, 'v', 'V', Finger::f}, {3, 'b', 'B', Finger::f}, {3, 'n', 'N', Finger::j},
    {3, 'm', 'M', Finger::j}, {3, ',', '<', Finger::k}, {3, '.', '>', Finger::l},
    {3, '/', '?', Finger::semicolon},
    {4, ' ', ' ', Finger::thumbs},
};
// clang-format on

constexpr std::string_view us_finger_names[] = {"a-finger", "s-finger", "d-finger",
                                                "f-finger", "j-finger", "k-finger",
                                                "l-finger", ";-finger", "thumbs"};
// Like the names above, these are indexed by the numeric value of Finger, so the order has to be
// that of the enum: from the left little finger across to the right one, and the thumbs last.
constexpr std::string_view us_finger_places[] = {
    "left little finger", "left ring finger",    "left middle finger",
    "left index finger",  "right index finger",  "right middle finger",
    "right ring finger",  "right little finger", "the space bar"};

TEST(KeyTable, UsLayoutHoldsTheFactsOfTheReportsKeyboard) {
    const auto keys = layout_keys(Layout::us);
    // The sizes are asserted first because the loop uses one index for both tables and would
    // otherwise read past the end of the shorter one.
    ASSERT_EQ(keys.size(), std::size(us_report_keys));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        const ReportKey& report_key = us_report_keys[i];
        EXPECT_EQ(keys[i].row, report_key.row);
        EXPECT_EQ(keys[i].plain, static_cast<unsigned char>(report_key.plain));
        EXPECT_EQ(keys[i].shifted, static_cast<unsigned char>(report_key.shifted));
        // Compared as numbers, so a failure prints the two values in readable form.
        EXPECT_EQ(static_cast<int>(keys[i].finger), static_cast<int>(report_key.finger));
        const auto finger = static_cast<std::size_t>(report_key.finger);
        // The names and places are checked again for each key, which also shows that fingers
        // serving several keys get the same answer every time.
        EXPECT_EQ(finger_name(Layout::us, keys[i].finger), us_finger_names[finger]);
        EXPECT_EQ(finger_place(keys[i].finger), us_finger_places[finger]);
    }
}

// The finger is a place on the keyboard, named after its US home key, while the name is built from
// the character that the layout types in that place.
struct FingerFact {
    Layout layout;
    Finger finger;
    std::string name;
};

TEST(FingerNames, NameTheLayoutsHomeKeys) {
    // On Dvorak the place of the US f types u, so Finger::f is called the "u-finger" there, and
    // Finger::semicolon becomes the "s-finger". The thumbs rest on no letter and keep their name
    // on both layouts listed with them or implied by the US table.
    const FingerFact facts[] = {
        {Layout::us, Finger::f, "f-finger"},
        {Layout::us, Finger::semicolon, ";-finger"},
        {Layout::dvorak, Finger::f, "u-finger"},
        {Layout::dvorak, Finger::j, "h-finger"},
        {Layout::dvorak, Finger::semicolon, "s-finger"},
        {Layout::colemak, Finger::semicolon, "o-finger"},
        {Layout::colemak_dh, Finger::l, "i-finger"},
        {Layout::workman, Finger::d, "h-finger"},
        {Layout::fr, Finger::a, "q-finger"},
        {Layout::fr, Finger::semicolon, "m-finger"},
        {Layout::de, Finger::semicolon, "\x94-finger"},
        {Layout::de, Finger::thumbs, "thumbs"},
    };
    for (const FingerFact& fact : facts) {
        SCOPED_TRACE(testing::Message() << layout_name(fact.layout) << " " << fact.name);
        EXPECT_EQ(finger_name(fact.layout, fact.finger), fact.name);
    }
}

// Four characters for each hand, both read from left to right, so the right hand starts with the
// index finger and the left with the little finger.
struct HomeFact {
    Layout layout;
    std::string left;
    std::string right;
};

TEST(HomeKeys, AreTheHomeRowUnderEachHand) {
    // The two middle keys of the home row, in the places of the US g and h, belong to neither
    // text: of the Dvorak row "aoeuidhtns" the hands rest on "aoeu" and "htns".
    const HomeFact facts[] = {
        {Layout::us, "asdf", "jkl;"},      {Layout::dvorak, "aoeu", "htns"},
        {Layout::colemak, "arst", "neio"}, {Layout::colemak_dh, "arst", "neio"},
        {Layout::workman, "asht", "neoi"}, {Layout::uk, "asdf", "jkl;"},
        {Layout::de, "asdf", "jkl\x94"},   {Layout::fr, "qsdf", "jklm"},
    };
    for (const HomeFact& fact : facts) {
        SCOPED_TRACE(std::string(layout_name(fact.layout)));
        EXPECT_EQ(home_keys(fact.layout, Hand::left), fact.left);
        EXPECT_EQ(home_keys(fact.layout, Hand::right), fact.right);
    }
}

// The first character is looked up on the US keyboard, and the second is what the same key with
// the same shift state types on the layout.
struct RemapFact {
    Layout layout;
    unsigned char us_character;
    unsigned char character;
};

TEST(Remap, TypesTheSameKeyWithTheSameShift) {
    // The US '?' is the '/' key with shift, and that key with shift types Z on Dvorak. French
    // digits need shift, so the US '1' becomes '&' and the US '!' becomes '1'.
    const RemapFact facts[] = {
        {Layout::dvorak, 'f', 'u'},
        {Layout::dvorak, 'F', 'U'},
        {Layout::dvorak, '?', 'Z'},
        {Layout::dvorak, 'z', ';'},
        {Layout::dvorak, '3', '3'},
        {Layout::colemak, ';', 'o'},
        {Layout::colemak_dh, 'b', 'v'},
        {Layout::workman, 'K', 'E'},
        {Layout::de, 'y', 'z'},
        {Layout::fr, '1', '&'},
        {Layout::fr, '!', '1'},
        {Layout::uk, '@', '"'},
        {Layout::us, ' ', ' '},
        {Layout::fr, ' ', ' '},
        // A dead key types nothing; the US keyboard has no key for 132.
        {Layout::fr, '[', no_character},
        {Layout::dvorak, 132, no_character},
        {Layout::dvorak, no_character, no_character},
    };
    for (const RemapFact& fact : facts) {
        // The character is traced as a number, since some of the codes have no readable form.
        SCOPED_TRACE(testing::Message()
                     << layout_name(fact.layout) << " " << static_cast<int>(fact.us_character));
        EXPECT_EQ(remap(fact.layout, fact.us_character), fact.character);
    }
}

TEST(Remap, UsLayoutIsTheIdentityAndTextsKeepWhatCannotMove) {
    // The count starts at 1 because 0 is no_character. It runs in an int, as an unsigned char
    // would wrap from 255 to 0 and the loop would never end.
    for (int code = 1; code < 256; ++code) {
        const auto character = static_cast<unsigned char>(code);
        // Characters without a US key are left out, because remap gives no_character for them and
        // not the character itself.
        if (key_of(Layout::us, character) != nullptr) {
            EXPECT_EQ(remap(Layout::us, character), character) << code;
        }
    }
    // The H with shift gives D, e gives a full stop, the comma gives w and the question mark gives
    // Z. The blank stays a blank.
    EXPECT_EQ(remap_text(Layout::dvorak, "Hello, world?"), "D.nnrw ,rpneZ");
    // A single remap gives no_character for the bracket, a dead key in French, and for the last
    // character, which has no US key. In a text both stay as they were, and only the a moves, to
    // q.
    EXPECT_EQ(remap_text(Layout::fr, "[a\x84"), "[q\x84");
}

// The character is one that the layout itself types, and the result tells the key's US place: the
// German Z is found on the key in the place of y.
TEST(KeyOf, FindsTheKeyOfACharacterWithOrWithoutShift) {
    // The pointer is null when no key types the character, so it is asserted before it is
    // followed.
    ASSERT_NE(key_of(Layout::de, 'Z'), nullptr);
    EXPECT_EQ(key_of(Layout::de, 'Z')->us_key, 'y');
    ASSERT_NE(key_of(Layout::fr, 130), nullptr);
    EXPECT_EQ(key_of(Layout::fr, 130)->finger, Finger::s);
    EXPECT_EQ(key_of(Layout::us, 130), nullptr);
    // The German table does have halves that type nothing, yet asking for no_character must not
    // find one of them.
    EXPECT_EQ(key_of(Layout::de, no_character), nullptr);
}

}  // namespace
}  // namespace keyboard
