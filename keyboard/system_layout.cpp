// The keyboard file's reader: each line split into words as a shell would
// split an assignment, without expanding anything in it.
#include "keyboard/system_layout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "console/files/data_file.h"

namespace keyboard {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// A piece in single quotes from `at`, past its opening quote: everything up
// to the closing one as it stands.
bool add_single_quoted(std::string_view line, std::size_t& at, std::string& word) {
    const std::size_t end = line.find('\'', at);
    if (end == std::string_view::npos) {
        return false;
    }
    word += line.substr(at, end - at);
    at = end + 1;
    return true;
}

// A piece in double quotes: a backslash there keeps only ", \, $ and `
// as they are, and nothing is expanded.
bool add_double_quoted(std::string_view line, std::size_t& at, std::string& word) {
    for (; at < line.size(); ++at) {
        if (line[at] == '"') {
            ++at;
            return true;
        }
        if (line[at] == '\\' && at + 1 < line.size() &&
            std::string_view("\"\\$`").find(line[at + 1]) != std::string_view::npos) {
            ++at;
        }
        word += line[at];
    }
    return false;
}

// One word of a line from `at`: quoted and unquoted pieces up to a blank
// outside quotes, an unquoted backslash taking the next character as it
// is. None when a quote is left open.
std::optional<std::string> word_at(std::string_view line, std::size_t& at) {
    std::string word;
    while (at < line.size() && !blank(line[at])) {
        const char c = line[at++];
        bool closed = true;
        if (c == '\'') {
            closed = add_single_quoted(line, at, word);
        } else if (c == '"') {
            closed = add_double_quoted(line, at, word);
        } else if (c == '\\') {
            if (at < line.size()) {
                word += line[at++];
            }
        } else {
            word += c;
        }
        if (!closed) {
            return std::nullopt;
        }
    }
    return word;
}

std::size_t past_blanks(std::string_view line, std::size_t at) {
    while (at < line.size() && blank(line[at])) {
        ++at;
    }
    return at;
}

// The value of `key` on one line: the line is that one assignment, and
// perhaps a comment after it.
std::optional<std::string> value_on_line(std::string_view line, std::string_view key) {
    std::size_t at = past_blanks(line, 0);
    if (line.substr(at, key.size() + 1) != std::string(key) + "=") {
        return std::nullopt;
    }
    at += key.size() + 1;
    std::optional<std::string> value = word_at(line, at);
    at = past_blanks(line, at);
    if (!value || (at < line.size() && line[at] != '#')) {
        return std::nullopt;
    }
    return value;
}

std::string_view first_entry(std::string_view list) {
    return list.substr(0, list.find(','));
}

struct XkbRow {
    std::string_view layout;
    std::string_view variant;
    Layout ours;
};

constexpr std::array<XkbRow, all_layouts.size()> xkb_rows = {{
    {"us", "", Layout::us},
    {"us", "dvorak", Layout::dvorak},
    {"us", "colemak", Layout::colemak},
    {"us", "colemak_dh", Layout::colemak_dh},
    {"us", "workman", Layout::workman},
    {"gb", "", Layout::uk},
    {"de", "", Layout::de},
    {"fr", "", Layout::fr},
}};

}  // namespace

std::optional<std::string> shell_value(std::string_view text, std::string_view key) {
    std::optional<std::string> value;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (std::optional<std::string> found =
                value_on_line(text.substr(start, end - start), key)) {
            value = std::move(found);
        }
        start = end + 1;
    }
    return value;
}

std::optional<Layout> layout_of_xkb(std::string_view xkb_layout, std::string_view xkb_variant) {
    const std::string_view layout = first_entry(xkb_layout), variant = first_entry(xkb_variant);
    for (const XkbRow& row : xkb_rows) {
        if (row.layout == layout && row.variant == variant) {
            return row.ours;
        }
    }
    return std::nullopt;
}

std::optional<Layout> layout_of_keyboard_file(std::string_view text) {
    const std::optional<std::string> layout = shell_value(text, "XKBLAYOUT");
    if (!layout) {
        return std::nullopt;
    }
    return layout_of_xkb(*layout, shell_value(text, "XKBVARIANT").value_or(""));
}

// Read as a data file is: only a regular file, opened without waiting, so
// that a FIFO in its place holds nothing up.
std::optional<Layout> system_layout(const std::filesystem::path& file) {
    console::DataFile data_file(file);
    std::vector<unsigned char> data;
    if (!data_file.is_open() || console::read_up_to(data_file, keyboard_file_limit, data) !=
                                    console::ReadOutcome::complete) {
        return std::nullopt;
    }
    return layout_of_keyboard_file(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

}  // namespace keyboard
