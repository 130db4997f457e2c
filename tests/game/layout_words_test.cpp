// The shipped word lists of the other layouts, walked whole: every word is
// typed with its level's share, holds one of the level's new keys, and is
// none that the deny list keeps out of the classroom.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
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
    for (const LayoutLevelTexts& texts : layout_level_texts()) {
        tabled.insert(texts.layout);
    }
    std::set<Layout> expected(keyboard::layouts_for(keyboard::LayoutUse::game_levels).begin(),
                              keyboard::layouts_for(keyboard::LayoutUse::game_levels).end());
    expected.erase(Layout::us);
    EXPECT_EQ(tabled, expected);
}

TEST(LayoutWords, EveryWordIsTypedWithItsLevelsShareAndHoldsANewKey) {
    for (const LayoutLevelTexts& texts : layout_level_texts()) {
        for (int level = 1; level <= level_count; ++level) {
            const std::string share = layout_share(texts.layout, level);
            const std::string new_keys = layout_new_keys(texts.layout, level);
            std::set<std::string_view> seen;
            for (int number = 1; number <= words_per_level; ++number) {
                SCOPED_TRACE(testing::Message() << keyboard::layout_name(texts.layout) << " level "
                                                << level << " word " << number);
                const std::string_view text = layout_word(texts.layout, level, number);
                ASSERT_FALSE(text.empty());
                EXPECT_EQ(text.find_first_not_of(share), std::string_view::npos) << text;
                if (!adds_digits(texts.layout, level)) {
                    EXPECT_NE(text.find_first_of(new_keys), std::string_view::npos) << text;
                    EXPECT_TRUE(seen.insert(text).second) << text << " twice";
                }
            }
        }
    }
}

TEST(LayoutWords, LevelsThatAddDigitsKeepTheGamesOwnNumbers) {
    for (const LayoutLevelTexts& texts : layout_level_texts()) {
        for (const int level : {13, 14, 15}) {
            SCOPED_TRACE(testing::Message()
                         << keyboard::layout_name(texts.layout) << " level " << level);
            ASSERT_TRUE(adds_digits(texts.layout, level));
            for (int number = 1; number <= words_per_level; ++number) {
                EXPECT_EQ(layout_word(texts.layout, level, number), word(level, number));
            }
        }
    }
}

// Short words first, as the game's own lists start.
TEST(LayoutWords, ListsRunFromShortWordsToLongerOnes) {
    for (const LayoutLevelTexts& texts : layout_level_texts()) {
        for (int level = 1; level <= level_count; ++level) {
            if (adds_digits(texts.layout, level)) {
                continue;
            }
            SCOPED_TRACE(testing::Message()
                         << keyboard::layout_name(texts.layout) << " level " << level);
            for (int number = 2; number <= words_per_level; ++number) {
                EXPECT_LE(layout_word(texts.layout, level, number - 1).size(),
                          layout_word(texts.layout, level, number).size());
            }
        }
    }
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
    for (const LayoutLevelTexts& texts : layout_level_texts()) {
        for (int level = 1; level <= level_count; ++level) {
            for (int number = 1; number <= words_per_level; ++number) {
                const std::string_view text = layout_word(texts.layout, level, number);
                for (const std::string& part : words_in(text)) {
                    EXPECT_EQ(denied.count(part), 0u) << keyboard::layout_name(texts.layout)
                                                      << " level " << level << ": " << text;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
