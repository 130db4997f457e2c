// The keyboard picture's rows against a real keyboard's: each letter row
// stands a fraction of a key to the right of the row above it.
#include "progress/report/keyboard_picture.h"

#include <gtest/gtest.h>

#include "report_checks.h"

namespace progress {
namespace {

// The column of a key's label in the plain picture with every key unshaded.
std::size_t column_of(const std::string& picture, char label, int row) {
    std::size_t start = 0;
    for (int r = 0; r < row; ++r) {
        start = picture.find('\n', start) + 1;
    }
    const std::string line = picture.substr(start, picture.find('\n', start) - start);
    const std::size_t at = line.find(std::string("  ") + label);
    return at == std::string::npos ? at : at + 2;
}

// Regression: the digit row stood one key too far right, `1` above the
// gap between `q` and `w`.
TEST(KeyboardPicture, TheRowsStaggerAsOnAKeyboard) {
    const TextPen pen({Colouring::none, console::Charset::ascii});
    const std::string picture = keyboard_picture(
        pen, keyboard::Layout::us, [](const keyboard::LayoutKey&) { return Heat::not_typed; });
    const std::size_t one = column_of(picture, '1', 0), two = column_of(picture, '2', 0);
    const std::size_t q = column_of(picture, 'q', 1), w = column_of(picture, 'w', 1);
    const std::size_t a = column_of(picture, 'a', 2), z = column_of(picture, 'z', 3);
    EXPECT_EQ(two - one, 5u) << "a key is five columns";
    EXPECT_GT(q, one) << "1 is left of q";
    EXPECT_LT(q, two) << "q stands below the gap between 1 and 2";
    EXPECT_GT(w, two);
    // 0.5, 0.75 and 1.25 keys right of 1 on a keyboard, to whole columns.
    EXPECT_EQ(q - one, 2u);
    EXPECT_EQ(a - one, 4u);
    EXPECT_EQ(z - one, 6u);
    EXPECT_EQ(column_of(picture, 's', 4) - 1, column_of(picture, 'c', 3) + 8)
        << "the space bar's label in its middle, from c";
}

TEST(KeyboardPicture, EveryShadeHasItsGlyphsBesideTheColour) {
    const TextPen pen({Colouring::ansi, console::Charset::utf8});
    const std::string picture =
        keyboard_picture(pen, keyboard::Layout::us, [](const keyboard::LayoutKey& key) {
            return key.plain == 'e' ? Heat::bad : key.plain == 'f' ? Heat::good : Heat::not_typed;
        });
    EXPECT_NE(picture.find("e\x1b[0m\x1b[1;91m\u2588\u2588"), std::string::npos) << picture;
    EXPECT_NE(picture.find("f\x1b[0m\x1b[94m\u2591\u2591"), std::string::npos) << picture;
    const std::string legend =
        shade_legend(pen, {"good", "fair", "poor", "bad"}, "no shade: not typed");
    EXPECT_NE(legend.find("\u2593\u2593\x1b[0m poor"), std::string::npos) << legend;
}

}  // namespace
}  // namespace progress
