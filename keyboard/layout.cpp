// The names and descriptions of the layouts, one row each.
#include "keyboard/layout.h"

#include <algorithm>

namespace keyboard {

namespace {

// The row repeats its layout so that parse_layout() can return it; row_of() goes by position
// alone, so both have to agree.
struct LayoutRow {
    Layout layout;
    std::string_view name;
    std::string_view description;
};

// In the order of the Layout enumeration.
constexpr std::array<LayoutRow, all_layouts.size()> layout_rows = {{
    {Layout::us, "us", "US QWERTY, the default"},
    {Layout::dvorak, "dvorak", "Dvorak Simplified Keyboard (US)"},
    {Layout::colemak, "colemak", "Colemak (US)"},
    {Layout::colemak_dh, "colemak-dh", "Colemak-DH: Colemak with d and h on the bottom row"},
    {Layout::workman, "workman", "Workman (US)"},
    {Layout::uk, "uk", "UK QWERTY"},
    {Layout::de, "de", "German QWERTZ"},
    {Layout::fr, "fr", "French AZERTY"},
}};

// The default comes first, as layouts_for() promises. The array outlives every span that
// layouts_for() returns on it.
constexpr std::array<Layout, 5> game_layouts = {Layout::us, Layout::dvorak, Layout::colemak,
                                                Layout::colemak_dh, Layout::workman};

const LayoutRow& row_of(Layout layout) {
    return layout_rows.at(static_cast<std::size_t>(layout));
}

constexpr std::string_view help_heading = "Keyboard layouts (--layout NAME):";

}  // namespace

std::span<const Layout> layouts_for(LayoutUse use) {
    if (use == LayoutUse::game_levels) {
        return game_layouts;
    }
    return all_layouts;
}

bool offers(LayoutUse use, Layout layout) {
    const std::span<const Layout> offered = layouts_for(use);
    return std::find(offered.begin(), offered.end(), layout) != offered.end();
}

std::string_view layout_name(Layout layout) {
    return row_of(layout).name;
}

std::string_view layout_description(Layout layout) {
    return row_of(layout).description;
}

// Case counts, and an empty text matches no row. The search covers all layouts whatever their use:
// "de" is found although the game's levels do not offer it, so a caller with a use in mind has to
// ask offers() as well.
std::optional<Layout> parse_layout(std::string_view name) {
    for (const LayoutRow& row : layout_rows) {
        if (row.name == name) {
            return row.layout;
        }
    }
    return std::nullopt;
}

std::string layout_help(LayoutUse use) {
    // The longest name is measured first, so that the descriptions line up and the subtraction
    // below cannot go under zero. With "colemak-dh" the width is 10: "us" is followed by 10
    // blanks, "colemak-dh" by 2.
    std::size_t width = 0;
    for (const Layout layout : layouts_for(use)) {
        width = std::max(width, layout_name(layout).size());
    }
    std::string help = std::string(help_heading) + "\n";
    for (const Layout layout : layouts_for(use)) {
        const std::string_view name = layout_name(layout);
        help += "  " + std::string(name) + std::string(width - name.size() + 2, ' ');
        help += std::string(layout_description(layout)) + "\n";
    }
    return help;
}

}  // namespace keyboard
