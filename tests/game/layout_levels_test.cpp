// quilldrift's levels in the other layouts: the letter pool, the finger
// guide page's texts and the drill lines moved key by key, checked against
// hand-worked facts of two levels of two layouts; and the US layout, which
// must give today's tables unchanged.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/layout_guides.h"
#include "game/layout_levels.h"
#include "game/layout_pool.h"
#include "game/tables.h"
#include "keyboard/key_table.h"

namespace game {
namespace {

using keyboard::Layout;

// The US layout is left out because these tests measure the other layouts against the US tables,
// where comparing US with itself would prove nothing.
std::vector<Layout> other_game_layouts() {
    std::vector<Layout> layouts;
    for (const Layout layout : keyboard::layouts_for(keyboard::LayoutUse::game_levels)) {
        if (layout != Layout::us) {
            layouts.push_back(layout);
        }
    }
    return layouts;
}

// Splits at each single space, so "aaa a1a" gives two groups. Two spaces in a row, or one at the
// end, give an empty group, and an empty line gives one empty group; nothing is skipped, so a test
// can catch bad spacing.
std::vector<std::string> groups_of(std::string_view line) {
    std::vector<std::string> groups;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(' ', start);
        // For the last group end is npos, and the length passed is far more than what remains;
        // substr cuts it at the end of the line.
        groups.emplace_back(line.substr(start, end - start));
        if (end == std::string_view::npos) {
            return groups;
        }
        start = end + 1;
    }
}

// True when each character of the text is in the share. An empty text passes too, which is why the
// drill line test checks for empty groups on its own.
bool typeable(std::string_view text, const std::string& share) {
    return text.find_first_not_of(share) == std::string_view::npos;
}

TEST(UsLayoutLevels, AreTodaysTablesUnchanged) {
    EXPECT_EQ(layout_letter_pool(Layout::us), letter_pool);
    const PlacementRows rows = layout_placement_rows(Layout::us);
    EXPECT_EQ(rows.left, "  Place the fingers of your left hand on the letters");
    EXPECT_EQ(rows.right, "`asdf'  and the fingers of your right hand on the letters `jkl;'.");
    for (int level = 1; level <= level_count; ++level) {
        SCOPED_TRACE(level);
        // A level's share is the front part of the pool, pool_size_for(level) characters long, so
        // it holds the keys of the earlier levels as well as the new ones.
        EXPECT_EQ(layout_share(Layout::us, level), letter_pool.substr(0, pool_size_for(level)));
        EXPECT_EQ(layout_finger_guide(Layout::us, level).first, finger_guide(level).first);
        EXPECT_EQ(layout_finger_guide(Layout::us, level).second, finger_guide(level).second);
        for (int number = 1; number <= words_per_level; ++number) {
            EXPECT_EQ(layout_word(Layout::us, level, number), word(level, number));
        }
        for (int number = 1; number <= drill_lines_per_level; ++number) {
            EXPECT_EQ(layout_drill_line(Layout::us, level, number), drill_line(level, number));
        }
    }
}

// The new_keys field holds just the characters a level adds, in pool order, and not the whole
// share of that level.
struct ShareFact {
    Layout layout;
    int level;
    std::string new_keys;
};

TEST(LayoutPool, MovesEachCharacterToWhatItsKeyTypes) {
    // The US row is the reference: level 2 adds g and h, and the same two keys type i and d on
    // Dvorak.
    const ShareFact facts[] = {
        {Layout::us, 2, "gh"},
        {Layout::dvorak, 1, "aoeuhtns"},
        {Layout::dvorak, 2, "id"},
        {Layout::dvorak, 12, ";zZ"},
        {Layout::dvorak, 13, "1290"},
        {Layout::colemak, 1, "arstneio"},
        {Layout::colemak, 7, "q;"},
        {Layout::colemak_dh, 2, "gm"},
        {Layout::colemak_dh, 8, "dk"},
        {Layout::workman, 1, "ashtneoi"},
        {Layout::workman, 16, "ASHTGYNEOQDRWBJFUP:ZXMCVKL#$"},
    };
    for (const ShareFact& fact : facts) {
        SCOPED_TRACE(testing::Message()
                     << keyboard::layout_name(fact.layout) << " level " << fact.level);
        EXPECT_EQ(layout_new_keys(fact.layout, fact.level), fact.new_keys);
    }
    // Shares add up level by level: 8 home characters, then "id", then ".c", which makes the 12
    // characters expected for level 3.
    EXPECT_EQ(layout_share(Layout::dvorak, 3), "aoeuhtnsid.c");
}

TEST(LayoutPool, KeepsSeventyDistinctCharactersOnEveryLayout) {
    for (const Layout layout : keyboard::layouts_for(keyboard::LayoutUse::game_levels)) {
        SCOPED_TRACE(std::string(keyboard::layout_name(layout)));
        const std::string pool = layout_letter_pool(layout);
        EXPECT_EQ(pool.size(), letter_pool.size());
        // A set drops repeats, so equal sizes mean that no two places of the pool hold the same
        // character. With a repeat, one place of the US pool would have lost its own counterpart.
        EXPECT_EQ(std::set<char>(pool.begin(), pool.end()).size(), letter_pool.size());
        EXPECT_EQ(pool.back(), '&');
    }
}

struct GuideFact {
    Layout layout;
    int level;
    std::string first;
    std::string second;
};

TEST(LayoutGuides, NameTheLayoutsCharactersAndFingers) {
    // Both the keys and the finger names move. On Dvorak the g key types i and the f key, which
    // names the finger, types u, so g with the f-finger becomes i with the u-finger. An empty
    // second text means the guide has one row, and level 1 has neither.
    const GuideFact facts[] = {
        {Layout::dvorak, 2, "Always type i with your u-finger and d with your h-finger.", ""},
        {Layout::dvorak, 11, "Always type q with your o-finger, v with your n-finger, ; with",
         "your a-finger and z with your s-finger."},
        {Layout::colemak, 13, "Always type 1 with your a-finger, 2 with your r-finger,",
         "9 with your I-finger and zero with your o-finger."},
        {Layout::workman, 16,
         "Always type # with your i-finger on shift and your h-finger on #, $ with your",
         "i-finger on shift and your t-finger on $, & with your a- and n-fingers."},
        {Layout::colemak_dh, 1, "", ""},
    };
    for (const GuideFact& fact : facts) {
        SCOPED_TRACE(testing::Message()
                     << keyboard::layout_name(fact.layout) << " level " << fact.level);
        EXPECT_EQ(layout_finger_guide(fact.layout, fact.level).first, fact.first);
        EXPECT_EQ(layout_finger_guide(fact.layout, fact.level).second, fact.second);
    }
}

// The lines are drawn on the same rows and from the same columns, so each
// keeps the length of the US line.
TEST(LayoutGuides, KeepTheLengthsOfTheUsLines) {
    for (const Layout layout : other_game_layouts()) {
        for (int level = 1; level <= level_count; ++level) {
            SCOPED_TRACE(testing::Message() << keyboard::layout_name(layout) << " level " << level);
            const LayoutFingerGuide guide = layout_finger_guide(layout, level);
            EXPECT_EQ(guide.first.size(), finger_guide(level).first.size());
            EXPECT_EQ(guide.second.size(), finger_guide(level).second.size());
        }
    }
}

TEST(LayoutGuides, PlacementRowsNameTheHomeKeys) {
    EXPECT_EQ(layout_placement_rows(Layout::dvorak).right,
              "`aoeu'  and the fingers of your right hand on the letters `htns'.");
    EXPECT_EQ(layout_placement_rows(Layout::workman).right,
              "`asht'  and the fingers of your right hand on the letters `neoi'.");
    // The home keys of both hands stand in the right row. The left row names no key, so it is the
    // same text for Colemak as for US.
    EXPECT_EQ(layout_placement_rows(Layout::colemak).left, layout_placement_rows(Layout::us).left);
}

struct LineFact {
    Layout layout;
    int level;
    int number;
    std::string line;
};

TEST(LayoutDrillLines, MovePatternGroupsKeyByKey) {
    // Groups move by key position, not by letter. On Dvorak the f and g keys type u and i, which
    // gives "uuu uiu iii". Digits keep their keys on Colemak, while the semicolon key types o,
    // hence "o0o" beside an unchanged 0.
    const LineFact facts[] = {
        {Layout::dvorak, 2, 1, "uuu uiu iii uiu iii uuu iii uiu iii uiu uuu iii"},
        {Layout::dvorak, 12, 2, "sZs ZZZ aZa xZx jZj eZe .Z. sZs"},
        {Layout::colemak, 7, 2, "ooo o;o ;;; o;o ooo ;;; o;o ooo ;;; o;o ooo o;o"},
        {Layout::colemak, 13, 1, "aaa a1a 111 a1a ooo o0o 000 o0o a1a o0o"},
    };
    for (const LineFact& fact : facts) {
        SCOPED_TRACE(testing::Message() << keyboard::layout_name(fact.layout) << " level "
                                        << fact.level << " line " << fact.number);
        EXPECT_EQ(layout_drill_line(fact.layout, fact.level, fact.number), fact.line);
    }
}

// Every group of a line is the US group moved key by key, or a word or
// number that the level's share types; the line still fits its row.
TEST(LayoutDrillLines, KeepTheGroupsOfTheUsLines) {
    for (const Layout layout : other_game_layouts()) {
        for (int level = 1; level <= level_count; ++level) {
            const std::string share = layout_share(layout, level);
            for (int number = 1; number <= drill_lines_per_level; ++number) {
                SCOPED_TRACE(testing::Message() << keyboard::layout_name(layout) << " level "
                                                << level << " line " << number);
                const std::string_view line = layout_drill_line(layout, level, number);
                EXPECT_LE(line.size(), 79u);
                const std::vector<std::string> us_groups = groups_of(drill_line(level, number));
                const std::vector<std::string> groups = groups_of(line);
                // The loop below uses one index for both lists, so a different number of groups
                // has to stop the test here instead of reading past the shorter list.
                ASSERT_EQ(groups.size(), us_groups.size());
                for (std::size_t i = 0; i < groups.size(); ++i) {
                    EXPECT_FALSE(groups[i].empty());
                    // A pattern such as "fgf" passes the first check as "uiu" on Dvorak. A real
                    // word moved key by key would seldom still be a word, so another one may stand
                    // in its place, provided the level's share can type it.
                    EXPECT_TRUE(groups[i] == keyboard::remap_text(layout, us_groups[i]) ||
                                typeable(groups[i], share))
                        << groups[i] << " for " << us_groups[i];
                }
            }
        }
    }
}

TEST(LayoutLevels, RefuseLayoutsLevelsAndNumbersOutsideTheTables) {
    // The first two calls name layouts that have no game tables. The others use a valid layout
    // with a level or number just outside its range: levels and numbers start at 1, so 0 is too
    // low, and 41, 17 and 5 are too high.
    EXPECT_THROW(layout_word(Layout::fr, 1, 1), std::out_of_range);
    EXPECT_THROW(layout_drill_line(Layout::uk, 1, 1), std::out_of_range);
    EXPECT_THROW(layout_word(Layout::dvorak, 0, 1), std::out_of_range);
    EXPECT_THROW(layout_word(Layout::dvorak, 1, 41), std::out_of_range);
    EXPECT_THROW(layout_drill_line(Layout::colemak, 17, 1), std::out_of_range);
    EXPECT_THROW(layout_drill_line(Layout::colemak, 1, 5), std::out_of_range);
}

}  // namespace
}  // namespace game
