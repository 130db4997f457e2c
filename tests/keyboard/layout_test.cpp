// The layouts' names, their list for --layout help, and which layouts each
// use offers.
#include "keyboard/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace keyboard {
namespace {

// Checks the tables of keyboard layouts from three sides: their names, the group offered for a
// use, and the help text made from both. The name test sends every entry of all_layouts to its
// name and back, then tries near misses, so a name has to match exactly, with its case, its hyphen
// and no blanks around it. The help test takes its expected lines from layouts_for, layout_name
// and layout_description, so a new layout is covered there without a change, while the list of
// game levels is written out by hand.
TEST(LayoutNames, ReadBackToTheirLayoutAndNothingElseReads) {
    for (const Layout layout : all_layouts) {
        SCOPED_TRACE(std::string(layout_name(layout)));
        EXPECT_EQ(parse_layout(layout_name(layout)), layout);
        EXPECT_FALSE(layout_description(layout).empty());
    }
    for (const std::string_view name :
         {"", "US", "Dvorak", "colemak_dh", "colemakdh", " us", "us ", "qwerty", "help"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(parse_layout(name), std::nullopt);
    }
    EXPECT_EQ(parse_layout("colemak-dh"), Layout::colemak_dh);
}

TEST(LayoutUse, GameLevelsAreTheUsShapedLayoutsAndThePictureTakesAll) {
    // Begin and end come from two separate calls, so layouts_for must hand out the same range both
    // times.
    const std::vector<Layout> levels(layouts_for(LayoutUse::game_levels).begin(),
                                     layouts_for(LayoutUse::game_levels).end());
    EXPECT_EQ(levels, (std::vector<Layout>{Layout::us, Layout::dvorak, Layout::colemak,
                                           Layout::colemak_dh, Layout::workman}));
    EXPECT_EQ(layouts_for(LayoutUse::keyboard_picture).size(), all_layouts.size());
    EXPECT_EQ(layouts_for(LayoutUse::keyboard_picture).front(), Layout::us);
    EXPECT_TRUE(offers(LayoutUse::keyboard_picture, Layout::fr));
    EXPECT_FALSE(offers(LayoutUse::game_levels, Layout::fr));
    EXPECT_TRUE(offers(LayoutUse::game_levels, Layout::workman));
}

// The help: a heading, then one line per offered layout with its name, in
// one column, and its description.
TEST(LayoutHelp, ListsEachOfferedLayoutOnALineOfItsOwn) {
    for (const LayoutUse use : {LayoutUse::game_levels, LayoutUse::keyboard_picture}) {
        const std::string help = layout_help(use);
        // The splitting below rests on this: without a last newline, find would give npos, end + 1
        // would wrap to 0 and the loop would start over for ever.
        ASSERT_EQ(help.back(), '\n');
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < help.size();) {
            const std::size_t end = help.find('\n', start);
            lines.push_back(help.substr(start, end - start));
            start = end + 1;
        }
        ASSERT_EQ(lines.size(), layouts_for(use).size() + 1);
        std::size_t longest = 0;
        for (const Layout layout : layouts_for(use)) {
            longest = std::max(longest, layout_name(layout).size());
        }
        // Two blanks of indent, the longest name, two blanks of gap: with colemak-dh at ten
        // characters, column 14.
        const std::size_t description_column = 2 + longest + 2;
        for (std::size_t i = 0; i < layouts_for(use).size(); ++i) {
            const Layout layout = layouts_for(use)[i];
            SCOPED_TRACE(std::string(layout_name(layout)));
            const std::string& line = lines[i + 1];
            EXPECT_EQ(line.substr(0, 2 + layout_name(layout).size()),
                      "  " + std::string(layout_name(layout)));
            EXPECT_EQ(line.find(layout_description(layout)), description_column);
        }
    }
    EXPECT_EQ(layout_help(LayoutUse::game_levels).find("  uk "), std::string::npos);
    EXPECT_NE(layout_help(LayoutUse::keyboard_picture).find("  uk "), std::string::npos);
}

}  // namespace
}  // namespace keyboard
