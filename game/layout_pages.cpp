// Key names moved onto a layout, one row at a time.
#include "game/layout_pages.h"

#include <array>
#include <stdexcept>

#include "keyboard/key_table.h"

namespace game {

namespace {

using keyboard::Layout;

struct KeyName {
    std::string_view name;
    char us_character;
};

constexpr std::array<KeyName, 4> key_names = {{
    {"comma", ','},
    {"period", '.'},
    {"backslash", '/'},
    {"question mark", '?'},
}};

// A named key that the layout does not move keeps its name.
std::string name_in(Layout layout, const KeyName& key) {
    const unsigned char character = keyboard::remap(layout, key.us_character);
    if (character == keyboard::no_character || character == key.us_character) {
        return std::string(key.name);
    }
    return std::string(1, static_cast<char>(character));
}

std::string keys_in(Layout layout, std::string_view us_keys) {
    for (const KeyName& key : key_names) {
        if (key.name == us_keys) {
            return name_in(layout, key);
        }
    }
    return keyboard::remap_text(layout, us_keys);
}

}  // namespace

// From the row's last name to its first, so that a name that changes its
// length leaves the columns of those before it as they are.
std::string row_in_layout(Layout layout, int row, std::string_view us_row,
                          std::span<const NamedKeys> table) {
    std::string moved(us_row);
    for (auto named = table.rbegin(); named != table.rend(); ++named) {
        if (named->row != row) {
            continue;
        }
        const auto start = static_cast<std::size_t>(named->column - 1);
        if (us_row.substr(start, named->us_keys.size()) != named->us_keys) {
            throw std::logic_error("the row does not name these keys there");
        }
        if (layout != Layout::us) {
            moved.replace(start, named->us_keys.size(), keys_in(layout, named->us_keys));
        }
    }
    return moved;
}

}  // namespace game
