// The search for the practice file and the reading of its lines.
#include "practice/practice_file.h"

#include <filesystem>

#include "console/text_file.h"

namespace practice {

namespace {
constexpr std::string_view file_location = "practice file";

void show_file_messages(console::Console& console, std::string_view first,
                        std::string_view second) {
    console.set_colour(console::normal_colours);
    console.clear();
    console.write_at(1, 1, first);
    console.write_at(3, 1, second);
}
}  // namespace

// The practice file path is the file name in the folder that a drive
// stands for; the name is used exactly as written, in lower case.
PracticeScreen file_check(console::Console& console, ProgramValues& values) {
    values.practice_file_path.clear();
    if (values.chosen_file) {
        return chosen_file_check(console, values);
    }
    for (const std::filesystem::path& drive : console.drive_directories()) {
        const std::filesystem::path candidate = drive / practice_file_name;
        if (console::TextFileReader::can_open(candidate)) {
            values.practice_file_path = candidate;
            return PracticeScreen::go_on_prompt;
        }
    }
    show_missing_file_messages(console);
    return PracticeScreen::program_end;
}

// A chosen file that went away since the command line was read ends the
// program as a missing practice file does.
PracticeScreen chosen_file_check(console::Console& console, ProgramValues& values) {
    if (console::TextFileReader::can_open(*values.chosen_file)) {
        values.practice_file_path = *values.chosen_file;
        return PracticeScreen::go_on_prompt;
    }
    show_missing_file_messages(console);
    return PracticeScreen::program_end;
}

void show_missing_file_messages(console::Console& console) {
    show_file_messages(console, "*** CAN'T FIND " + std::string(practice_file_name) + " FILE ***",
                       "*** CHANGE DISKETTES AND TRY AGAIN ***");
}

void show_unreadable_file_messages(console::Console& console) {
    show_file_messages(console, "*** CAN'T READ " + std::string(practice_file_name) + " FILE ***",
                       "*** CHANGE DISKETTES AND TRY AGAIN ***");
}

bool open_for_practice(ProgramValues& values) {
    values.practice_file.reset();
    if (values.practice_file_path.empty() ||
        !console::TextFileReader::can_open(values.practice_file_path)) {
        return false;
    }
    values.practice_file.emplace(values.practice_file_path, std::string(file_location));
    return true;
}

// A file opened a second time within one call has been read from its
// first byte to its end without a non-empty line, so it holds none; that
// ends the search instead of reopening it for ever.
PracticeLine next_practice_line(ProgramValues& values) {
    int openings = 0;
    for (;;) {
        if (!values.practice_file || values.practice_file->at_end()) {
            if (++openings > 1) {
                return PracticeLine{LineOutcome::no_lines, {}};
            }
            if (!open_for_practice(values)) {
                return PracticeLine{LineOutcome::unreadable, {}};
            }
            continue;
        }
        std::string line = values.practice_file->read_line();
        if (!line.empty()) {
            return PracticeLine{LineOutcome::line, std::move(line)};
        }
    }
}

void close_practice_file(ProgramValues& values) {
    values.practice_file.reset();
}

}  // namespace practice
