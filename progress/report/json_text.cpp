// The one writer of JSON strings.
#include "progress/report/json_text.h"

#include <cstdio>
#include <optional>

#include "console/utf8.h"

namespace progress {

// Bytes that are not UTF-8 (a practice file's name may be anything, a
// student's file name anything the student chose, and a damaged database
// anything at all) become U+FFFD.
std::string json_string(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        const std::optional<console::Utf8Decoded> decoded = console::first_utf8_character(text);
        const std::size_t length = decoded ? decoded->length : 1;
        if (!decoded) {
            out += "\\ufffd";
        } else if (decoded->code_point == '"' || decoded->code_point == '\\') {
            out += std::string("\\") + text.front();
        } else if (console::is_control(decoded->code_point)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x",
                          static_cast<unsigned>(decoded->code_point));
            out += escape;
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out + "\"";
}

}  // namespace progress
