// The keyboard the report draws its pictures and fingers in: the layout
// of --layout, or else the system's (the keyboard file), or else US; and
// where it came from, which the report tells beside the pictures.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "keyboard/key_table.h"
#include "keyboard/layout.h"

namespace progress {

// The report's fingers are the keyboard's, named in the layout drawn.
using keyboard::Finger;

enum class LayoutSource { option, system, default_layout };

struct ReportKeyboard {
    keyboard::Layout layout = keyboard::Layout::us;
    LayoutSource source = LayoutSource::default_layout;
};

// `option` wins; the system's layout is read from `system_file` (an empty
// path: no such file) when it is one of ours.
ReportKeyboard report_keyboard(std::optional<keyboard::Layout> option,
                               const std::filesystem::path& system_file);

// "option", "system", "default", as the JSON names the source.
std::string_view source_name(LayoutSource source);

// The character a key is named by: what it types without shift, or with
// shift where that is a dead key (de's ^ key, its °), a blank where both are.
unsigned char key_character(const keyboard::LayoutKey& key);

// Where a key of the layout stands in its table: the index of its figures
// in the report's lists of every key.
std::size_t key_index(keyboard::Layout layout, const keyboard::LayoutKey& key);

}  // namespace progress
