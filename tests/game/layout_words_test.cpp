// The shipped word lists of the other layouts, walked whole: every word is
// typed with its level's share, holds one of the level's new keys, and is
// none that the deny list keeps out of the classroom.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/layout_levels.h"
#include "game/layout_pool.h"
#include "game/layout_words.h"
#include "game/tables.h"

namespace game {
namespace {

using keyboard::Layout;

// The words of a level whose new keys are digits, which no English word
// holds: those levels keep the game's own numbers.
bool adds_digits(Layout layout, int level) {
    const std::string keys = layout_new_keys(layout, level);
    return keys.find_first_not_of("0123456789") == std::string::npos;
}

TEST(LayoutWords, OneTableForEachGameLayoutButTheUsOne) {
    std::set<Layout> tabled;
    for (const Layout layout : tabled_layouts()) {
        tabled.insert(layout);
    }
    std::set<Layout> expected(keyboard::layouts_for(keyboard::LayoutUse::game_levels).begin(),
                              keyboard::layouts_for(keyboard::LayoutUse::game_levels).end());
    expected.erase(Layout::us);
    EXPECT_EQ(tabled, expected);
}

TEST(LayoutWords, EveryWordIsTypedWithItsLevelsShareAndHoldsANewKey) {
    for (const Layout layout : tabled_layouts()) {
        for (int level = 1; level <= level_count; ++level) {
            const std::string share = layout_share(layout, level);
            const std::string new_keys = layout_new_keys(layout, level);
            std::set<std::string_view> seen;
            for (int number = 1; number <= words_per_level; ++number) {
                SCOPED_TRACE(testing::Message() << keyboard::layout_name(layout) << " level "
                                                << level << " word " << number);
                const std::string_view text = layout_word(layout, level, number);
                ASSERT_FALSE(text.empty());
                EXPECT_EQ(text.find_first_not_of(share), std::string_view::npos) << text;
                if (!adds_digits(layout, level)) {
                    EXPECT_NE(text.find_first_of(new_keys), std::string_view::npos) << text;
                    EXPECT_TRUE(seen.insert(text).second) << text << " twice";
                }
            }
        }
    }
}

TEST(LayoutWords, LevelsThatAddDigitsKeepTheGamesOwnNumbers) {
    for (const Layout layout : tabled_layouts()) {
        for (const int level : {13, 14, 15}) {
            SCOPED_TRACE(testing::Message() << keyboard::layout_name(layout) << " level " << level);
            ASSERT_TRUE(adds_digits(layout, level));
            for (int number = 1; number <= words_per_level; ++number) {
                EXPECT_EQ(layout_word(layout, level, number), word(level, number));
            }
        }
    }
}

// Short words first, as the game's own lists start.
TEST(LayoutWords, ListsRunFromShortWordsToLongerOnes) {
    for (const Layout layout : tabled_layouts()) {
        for (int level = 1; level <= level_count; ++level) {
            if (adds_digits(layout, level)) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << keyboard::layout_name(layout) << " level " << level);
            for (int number = 2; number <= words_per_level; ++number) {
                EXPECT_LE(layout_word(layout, level, number - 1).size(),
                          layout_word(layout, level, number).size());
            }
        }
    }
}

// The layouts' levels lie one after the other in one table: a level or a
// number outside a layout's own is refused, never read from its neighbour.
TEST(LayoutWords, LookupsStayInsideTheirLayoutAndLevel) {
    for (const Layout layout : tabled_layouts()) {
        SCOPED_TRACE(keyboard::layout_name(layout));
        EXPECT_THROW(tabled_word(layout, 0, 1), std::out_of_range);
        EXPECT_THROW(tabled_word(layout, level_count + 1, 1), std::out_of_range);
        EXPECT_THROW(tabled_word(layout, 1, words_per_level + 1), std::out_of_range);
        EXPECT_THROW(tabled_drill_line(layout, level_count, drill_lines_per_level + 1),
                     std::out_of_range);
        EXPECT_FALSE(tabled_drill_line(layout, level_count, drill_lines_per_level).empty());
    }
    EXPECT_THROW(tabled_word(Layout::us, 1, 1), std::out_of_range);
}

std::set<std::string> deny_list() {
    std::ifstream file(SOURCE_DIR "/scripts/layout-words.deny");
    std::set<std::string> words;
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('#'));
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) {
            words.insert(line);
        }
    }
    return words;
}

// The word a list entry is made of: lower case, without the sign after
// it; "and/or" is two words.
std::vector<std::string> words_in(std::string_view text) {
    std::string lower;
    for (const char character : text) {
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(character))));
    }
    lower.erase(lower.find_last_not_of(",.;?") + 1);
    std::vector<std::string> words;
    for (std::size_t start = 0;;) {
        const std::size_t end = lower.find('/', start);
        words.push_back(lower.substr(start, end - start));
        if (end == std::string::npos) {
            return words;
        }
        start = end + 1;
    }
}

// Made again after a word joined the deny list, the lists lose it; a table
// left as it was would still hold it.
TEST(LayoutWords, HoldNoWordOfTheDenyList) {
    const std::set<std::string> denied = deny_list();
    ASSERT_GT(denied.size(), 100u);
    for (const Layout layout : tabled_layouts()) {
        for (int level = 1; level <= level_count; ++level) {
            for (int number = 1; number <= words_per_level; ++number) {
                const std::string_view text = layout_word(layout, level, number);
                for (const std::string& part : words_in(text)) {
                    EXPECT_EQ(denied.count(part), 0u)
                        << keyboard::layout_name(layout) << " level " << level << ": " << text;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
