// The message that asks for a larger window, broken at blanks to the
// window's width.
#include "console/terminal/size_message.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace console {
namespace {

using Lines = std::vector<std::string>;

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Regression: on an 80x24 window the message is 81 characters and was cut
// in "now" at the window's edge.
TEST(SizeMessage, BreaksAtBlanksAtTheWidthsNewcomersMeet) {
    const struct {
        int columns;
        int rows;
        Lines lines;
    } cases[] = {
        {80,
         24,
         {"Please make this window at least 80 columns wide and 25 rows high (it is 80x24",
          "now)."}},
        {79,
         25,
         {"Please make this window at least 80 columns wide and 25 rows high (it is 79x25",
          "now)."}},
        {40,
         25,
         {"Please make this window at least 80", "columns wide and 25 rows high (it is",
          "40x25 now)."}},
        {120,
         20,
         {"Please make this window at least 80 columns wide and 25 rows high (it is 120x20 now)."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        EXPECT_EQ(size_message_lines(c.columns, c.rows), c.lines);
    }
}

// At every width from 40 to 200 columns each line fits, no word is cut, and
// a line holds as many words as fit: the next line's first word would not.
TEST(SizeMessage, NoLineIsWiderThanTheWindowAndNoWordIsCut) {
    for (int columns = 40; columns <= 200; ++columns) {
        SCOPED_TRACE(std::to_string(columns) + " columns");
        const Lines lines = size_message_lines(columns, 24);
        std::vector<std::string> words;
        for (std::size_t at = 0; at < lines.size(); ++at) {
            EXPECT_LE(lines[at].size(), static_cast<std::size_t>(columns));
            EXPECT_NE(lines[at].front(), ' ');
            EXPECT_NE(lines[at].back(), ' ');
            if (at + 1 < lines.size()) {
                const std::string next_word = words_of(lines[at + 1]).front();
                EXPECT_GT(lines[at].size() + 1 + next_word.size(),
                          static_cast<std::size_t>(columns));
            }
            for (const std::string& word : words_of(lines[at])) {
                words.push_back(word);
            }
        }
        const std::string message =
            "Please make this window at least 80 columns wide and 25 rows "
            "high (it is " +
            std::to_string(columns) + "x24 now).";
        EXPECT_EQ(words, words_of(message));
    }
}

// A window narrower than a word shows as much of the word as fits on each
// line; nothing is lost (compared without the blanks).
TEST(SizeMessage, AWordWiderThanTheWindowIsCutAtItsEdge) {
    const Lines lines = size_message_lines(5, 2);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Pleas");
    EXPECT_EQ(lines[1], "e");
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 5u);
        for (const char character : line) {
            joined += character == ' ' ? "" : std::string(1, character);
        }
    }
    EXPECT_EQ(joined, "Pleasemakethiswindowatleast80columnswideand25rowshigh(itis5x2now).");
}

}  // namespace
}  // namespace console
