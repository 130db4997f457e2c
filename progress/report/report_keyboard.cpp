// Which layout the report draws.
#include "progress/report/report_keyboard.h"

#include "keyboard/system_layout.h"

namespace progress {

// Settles the layout by precedence and gives keys their names and table positions. An option
// returns at once, so the system file is not read then; an empty path, or a file that yields no
// layout, falls through to the defaults of ReportKeyboard.
ReportKeyboard report_keyboard(std::optional<keyboard::Layout> option,
                               const std::filesystem::path& system_file) {
    if (option) {
        return {*option, LayoutSource::option};
    }
    if (!system_file.empty()) {
        if (const std::optional<keyboard::Layout> system = keyboard::system_layout(system_file)) {
            return {*system, LayoutSource::system};
        }
    }
    return {};
}

std::string_view source_name(LayoutSource source) {
    switch (source) {
        case LayoutSource::option:
            return "option";
        case LayoutSource::system:
            return "system";
        case LayoutSource::default_layout:
            break;
    }
    return "default";
}

unsigned char key_character(const keyboard::LayoutKey& key) {
    if (key.plain != keyboard::no_character) {
        return key.plain;
    }
    return key.shifted != keyboard::no_character ? key.shifted : ' ';
}

std::size_t key_index(keyboard::Layout layout, const keyboard::LayoutKey& key) {
    // Pointer subtraction, so the key must be an element of this layout's own table; a copy, or a
    // key of another layout, has no valid index.
    return static_cast<std::size_t>(&key - keyboard::layout_keys(layout).data());
}

}  // namespace progress
