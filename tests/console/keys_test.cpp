// Keys as values: the key-poll text of a key, and which keys are printable.
#include "console/keys.h"

#include <gtest/gtest.h>

#include "tests/test_keys.h"

namespace console {
namespace {

using namespace test_keys;

TEST(Keys, TextIsTheCharacterOrZeroAndTheScanCode) {
    EXPECT_EQ('a'_key.text(), "a");
    EXPECT_EQ(keys::character(131).text(), "\x83");
    EXPECT_EQ(keys::f1.text(), std::string("\0;", 2));
    EXPECT_EQ(keys::extended(129).text(), std::string("\0\x81", 2));
}

// The space bar to "~" show as themselves; control keys, DEL, the game's
// page-key codes above 127 and the extended keys do not.
TEST(Keys, PrintableKeysAreTheSpaceBarToTilde) {
    const struct {
        Key key;
        bool printable;
    } cases[] = {
        {keys::character(31), false},
        {' '_key, true},
        {'a'_key, true},
        {'~'_key, true},
        {keys::character(127), false},
        {keys::character(130), false},
        {keys::enter, false},
        {keys::f1, false},
        {keys::extended(' '), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.key));
        EXPECT_EQ(keys::printable(c.key), c.printable);
    }
}

TEST(Keys, EitherCaseTakesTheLetterInBothCases) {
    EXPECT_TRUE(keys::either_case('Y'_key, 'Y'));
    EXPECT_TRUE(keys::either_case('y'_key, 'Y'));
    EXPECT_FALSE(keys::either_case('n'_key, 'Y'));
    EXPECT_FALSE(keys::either_case(keys::extended('Y'), 'Y'));
}

}  // namespace
}  // namespace console
