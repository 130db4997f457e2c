// What the report tests compare and look for: golden files, and text that
// holds nothing but whole UTF-8 characters and line ends.
// UPDATE_GOLDEN=1 writes the golden files anew from the current output.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "console/utf8.h"

namespace progress {

inline std::string golden_path(const std::string& name) {
    return std::string(SOURCE_DIR) + "/tests/progress/golden/" + name;
}

inline void expect_golden(const std::string& name, const std::string& actual) {
    if (const char* update = std::getenv("UPDATE_GOLDEN"); update && *update) {
        std::ofstream(golden_path(name), std::ios::binary) << actual;
        return;
    }
    std::ifstream in(golden_path(name), std::ios::binary);
    ASSERT_TRUE(in) << golden_path(name) << " is missing (UPDATE_GOLDEN=1 writes it)";
    const std::string expected{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(actual, expected) << "golden file " << name;
}

// The UTC offset of Central European Summer Time for every record time, so
// that JSON outputs do not depend on the zone of the machine.
inline std::optional<int> two_hours_east(std::string_view) {
    return 120;
}

// What keeps `text` from being UTF-8 of whole characters with no control
// character but the line end; empty when nothing does.
inline std::string unclean_part(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto character = console::first_utf8_character(text.substr(at));
        if (!character) {
            return "a byte that is no UTF-8 character at " + std::to_string(at);
        }
        if (console::is_control(character->code_point) && character->code_point != '\n') {
            return "control character " + std::to_string(character->code_point) + " at " +
                   std::to_string(at);
        }
        at += character->length;
    }
    return "";
}

}  // namespace progress
