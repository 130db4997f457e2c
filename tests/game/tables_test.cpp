// The game's fixed tables, checked through the lookups the pages use.
#include "game/tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace game {
namespace {

// Checks the letter pool, pool sizes, word lists, drill lines and finger guides through their
// lookups, for the most part by walking all the levels. The pool is the base of the rest: a
// level's pool size counts characters from its start, and words and drill lines are held to its
// characters. Levels, words and lines are numbered from 1, and the lookups tested with a number
// out of range must throw std::out_of_range.
TEST(LetterPool, HoldsSeventyCharactersEndingInTheAmpersand) {
    EXPECT_EQ(letter_pool.size(), 70u);
    EXPECT_EQ(letter_pool.back(), '&');
}

TEST(PoolSizeTable, GrowsWithEveryLevelAndStopsShortOfTheAmpersand) {
    EXPECT_EQ(pool_size_for(1), 8);
    for (int level = 2; level <= level_count; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(pool_size_for(level), pool_size_for(level - 1));
    }
    // Level 12 adds three characters, level 16 the capitals and "#", "$".
    EXPECT_EQ(pool_size_for(12) - pool_size_for(11), 3);
    EXPECT_EQ(pool_size_for(16), 69);
    // The first 69 characters are indexes 0 to 68 and the ampersand sits at index 69, so even the
    // top level never reaches it. The search also rules out a second one earlier in the pool.
    EXPECT_EQ(letter_pool.substr(0, 69).find('&'), std::string_view::npos);
}

// Code that steps up a level must stop at 16 before it looks up the next size, as 17 throws.
TEST(PoolSizeTable, RefusesLevelsOutsideOneToSixteen) {
    EXPECT_THROW(pool_size_for(0), std::out_of_range);
    EXPECT_THROW(pool_size_for(17), std::out_of_range);
}

TEST(WordLists, EveryWordIsANonEmptyTextOfPoolCharactersWithoutBlanks) {
    for (int level = 1; level <= level_count; ++level) {
        for (int number = 1; number <= words_per_level; ++number) {
            SCOPED_TRACE(testing::Message() << "level " << level << " word " << number);
            const std::string_view text = word(level, number);
            // The loop over characters would pass an empty word unnoticed, hence this separate
            // check.
            EXPECT_FALSE(text.empty());
            for (const char character : text) {
                EXPECT_NE(letter_pool.find(character), std::string_view::npos) << character;
            }
        }
    }
}

TEST(WordLists, KeepTheirDuplicatesAsListed) {
    // Maps a level to the words it lists more than once. Levels without duplicates must be absent,
    // since an entry in found is made only when one turns up.
    const std::map<int, std::set<std::string>> expected = {
        {1, {"skalds"}}, {4, {"load"}}, {14, {"19.48"}}, {15, {"56", "60.02"}}};
    std::map<int, std::set<std::string>> found;
    for (int level = 1; level <= level_count; ++level) {
        // Starts empty on each level, so a word shared by two levels is no duplicate.
        std::multiset<std::string> seen;
        for (int number = 1; number <= words_per_level; ++number) {
            const std::string text{word(level, number)};
            // True at a word's second appearance, when one copy has been seen.
            if (seen.count(text) == 1) {
                found[level].insert(text);
            }
            seen.insert(text);
        }
    }
    EXPECT_EQ(found, expected);
}

TEST(WordLists, NumberFromOneToForty) {
    EXPECT_EQ(word(1, 1), "sad");
    EXPECT_EQ(word(1, 40), "lads;");
    EXPECT_EQ(word(16, 40), "$1.23");
    EXPECT_THROW(word(1, 0), std::out_of_range);
    EXPECT_THROW(word(1, 41), std::out_of_range);
}

TEST(DrillLines, FitAnEightyColumnRowAndUseOnlyPoolCharactersAndBlanks) {
    for (int level = 1; level <= level_count; ++level) {
        for (int number = 1; number <= drill_lines_per_level; ++number) {
            SCOPED_TRACE(testing::Message() << "level " << level << " line " << number);
            const std::string_view line = drill_line(level, number);
            EXPECT_FALSE(line.empty());
            EXPECT_LE(line.size(), 79u);
            for (const char character : line) {
                EXPECT_TRUE(character == ' ' ||
                            letter_pool.find(character) != std::string_view::npos)
                    << character;
            }
        }
    }
    // This line reaches the limit of 79 exactly, so it has no room to grow.
    EXPECT_EQ(drill_line(16, 1).size(), 79u);
    EXPECT_EQ(drill_line(1, 1), "aaa sss ddd fff jjj kkk lll ;;;");
    EXPECT_THROW(drill_line(1, 5), std::out_of_range);
}

TEST(FingerGuides, LevelOneHasNoneAndFourLevelsHaveASecondLine) {
    std::set<int> with_second_line;
    for (int level = 1; level <= level_count; ++level) {
        SCOPED_TRACE(level);
        const FingerGuide guide = finger_guide(level);
        // Comparing two truth values tests both directions: level 1 must have no guide, and levels
        // 2 to 16 must each have one.
        EXPECT_EQ(guide.first.empty(), level == 1);
        // The first line starts at column 3 and must end by column 80.
        EXPECT_LE(guide.first.size(), 78u);
        if (!guide.second.empty()) {
            with_second_line.insert(level);
        }
    }
    // The whole set is compared, so a level that gains or loses a second line fails the test.
    EXPECT_EQ(with_second_line, (std::set<int>{11, 13, 14, 16}));
}

}  // namespace
}  // namespace game
