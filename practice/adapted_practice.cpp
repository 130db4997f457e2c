// The practice file and the word lists read for the lines of --adapt.
#include "practice/adapted_practice.h"

#include <filesystem>

#include "console/files/line_stream.h"

namespace practice {

namespace {

// The words of one list that hold a focus key, kept by a bank of the
// list's own, which the file operation owns.
FocusWords read_word_list(const std::filesystem::path& path, const std::string& focus_keys) {
    FocusWords words(focus_keys);
    std::optional<console::LineStream> list =
        console::LineStream::open(path, console::TextEncoding::pc);
    while (list && !list->at_end()) {
        words.take_list_word(list->read_line());
    }
    return words;
}

void read_word_lists(console::Console& console, ProgramValues& values) {
    values.word_lists_read = true;
    for (const std::filesystem::path& path : values.word_lists) {
        const FocusWords words = console.wait_for_file(
            [path, keys = values.focus_keys] { return read_word_list(path, keys); });
        values.adapted_lines->words().take_all(words);
    }
}

}  // namespace

PracticeLine next_adapted_line(console::Console& console, ProgramValues& values) {
    AdaptedLines& lines = *values.adapted_lines;
    const int openings = values.practice_file_openings;
    for (std::size_t read = 0; read < lines.lines_wanted(); ++read) {
        PracticeLine next = next_practice_line(console, values);
        if (next.outcome != LineOutcome::line) {
            return next;
        }
        lines.take_file_line(next.text);
        if (values.practice_file_openings != openings) {
            break;
        }
    }
    if (lines.wants_made_line() && !values.word_lists_read) {
        read_word_lists(console, values);
    }
    return {LineOutcome::line, lines.next_line([&] { return console.random_number(); })};
}

}  // namespace practice
