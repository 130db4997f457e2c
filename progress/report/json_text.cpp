// The one writer of JSON strings, and the report's figures in JSON.
#include "progress/report/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "console/cp437.h"
#include "console/utf8.h"

namespace progress {

// Bytes that are not UTF-8 (a practice file's name may be anything, a
// student's file name anything the student chose, and a damaged database
// anything at all) become U+FFFD.
std::string json_string(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        const std::optional<console::Utf8Decoded> decoded = console::first_utf8_character(text);
        // A byte that does not decode is taken alone, with length 1, so the loop moves on even in
        // damaged text and two bad bytes in a row give two replacement characters.
        const std::size_t length = decoded ? decoded->length : 1;
        if (!decoded) {
            out += "\\ufffd";
        } else if (decoded->code_point == '"' || decoded->code_point == '\\') {
            // Both the quote and the backslash are one byte in UTF-8, so front() is the whole
            // character.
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

std::string json_number(std::int64_t value) {
    return std::to_string(value);
}

std::string json_number(float value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char text[32];
    // to_chars gives the shortest text that reads back as the same float, 91.5 for 91.5f, and
    // writes no terminator, so the end it returns must bound the string.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string json_number(std::optional<float> value) {
    return value ? json_number(*value) : "null";
}

std::string json_rate(std::optional<double> value) {
    // Printing a NaN or an infinity would give a word that no JSON parser takes, so both become
    // null like a missing rate.
    if (!value || !std::isfinite(*value)) {
        return "null";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *value);
    return text;
}

std::string json_character(unsigned char code) {
    return "{\"text\": " + json_string(console::glyph_text(code, console::Charset::utf8)) +
           ", \"code\": " + std::to_string(code) + "}";
}

std::string json_list(const std::vector<std::string>& items, std::string_view indent) {
    if (items.empty()) {
        return "[]";
    }
    std::string out = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // JSON allows no comma after the last item, hence the look ahead at i + 1.
        out += std::string(indent) + "  " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    }
    return out + std::string(indent) + "]";
}

}  // namespace progress
