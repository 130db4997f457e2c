// The keyboard layouts the programs know: the name each goes by on the
// command line, a line about it, and which of them the game's levels are
// made for.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace keyboard {

enum class Layout { us, dvorak, colemak, colemak_dh, workman, uk, de, fr };

inline constexpr std::array<Layout, 8> all_layouts = {
    Layout::us,      Layout::dvorak, Layout::colemak, Layout::colemak_dh,
    Layout::workman, Layout::uk,     Layout::de,      Layout::fr};

// What a layout is wanted for. The game's levels carry over only to layouts
// that keep the US keyboard's characters (every key types a character, the
// digits stay in place); keyhaven and the report take any layout whose
// keyboard picture and fingers are known.
enum class LayoutUse { game_levels, keyboard_picture };

// The layouts offered for a use, the default first.
std::span<const Layout> layouts_for(LayoutUse use);
bool offers(LayoutUse use, Layout layout);

// "us", "dvorak", "colemak", "colemak-dh", "workman", "uk", "de", "fr".
std::string_view layout_name(Layout layout);
// A line about the layout, for the list of layouts.
std::string_view layout_description(Layout layout);

// The layout of a name, exactly as layout_name() gives it; none for any
// other text.
std::optional<Layout> parse_layout(std::string_view name);

// The list of the layouts offered for a use, a heading and one line each
// (name and description), every line ending in a line end.
std::string layout_help(LayoutUse use);

}  // namespace keyboard
