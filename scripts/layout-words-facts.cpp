// What make-layout-words needs to know of the game and of the layouts, as
// JSON on standard output: the pool size table, the US word lists and drill
// lines, and each layout's letter pool. The script builds this program from
// the project's own sources, so the layouts and the game's tables are
// written in one place only.
#include <iostream>
#include <string>
#include <string_view>

#include "game/layout_pool.h"
#include "game/tables.h"
#include "keyboard/layout.h"

namespace {

std::string json_text(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            quoted += '\\';
        }
        quoted += character;
    }
    return quoted + "\"";
}

template <typename Item>
void print_list(int count, Item item) {
    std::cout << "[";
    for (int number = 1; number <= count; ++number) {
        std::cout << (number > 1 ? ", " : "") << item(number);
    }
    std::cout << "]";
}

void print_levels(std::string_view key, int per_level, std::string_view (*item)(int, int)) {
    std::cout << "  " << json_text(key) << ": ";
    print_list(game::level_count, [&](int level) {
        std::string row = "[";
        for (int number = 1; number <= per_level; ++number) {
            row += (number > 1 ? ", " : "") + json_text(item(level, number));
        }
        return row + "]";
    });
    std::cout << ",\n";
}

void print_layouts() {
    std::cout << "  \"layouts\": {";
    bool first = true;
    for (const keyboard::Layout layout : keyboard::layouts_for(keyboard::LayoutUse::game_levels)) {
        std::cout << (first ? "\n" : ",\n") << "    " << json_text(keyboard::layout_name(layout))
                  << ": " << json_text(game::layout_letter_pool(layout));
        first = false;
    }
    std::cout << "\n  }\n";
}

}  // namespace

int main() {
    std::cout << "{\n  \"pool_sizes\": ";
    print_list(game::level_count, game::pool_size_for);
    std::cout << ",\n";
    print_levels("words", game::words_per_level, game::word);
    print_levels("drill_lines", game::drill_lines_per_level, game::drill_line);
    print_layouts();
    std::cout << "}\n";
}
