// The search for the practice file and the reading of its lines. Every
// open and read goes through the console's file wait.
#include "practice/practice_file.h"

#include <filesystem>
#include <utility>

#include "console/files/data_file.h"

namespace practice {

namespace {

void show_file_messages(console::Console& console, std::string_view first,
                        std::string_view second) {
    console.set_colour(console::normal_colours);
    console.clear();
    console.write_at(1, 1, first);
    console.write_at(3, 1, second);
}

// The practice file of one drive: the name as written, or one differing
// only in case (a file copied from a PC disk); what keeps it from opening.
struct DriveFile {
    std::filesystem::path path;
    console::DataFileFailure failure = console::DataFileFailure::missing;
};

DriveFile file_on_drive(console::Console& console, const std::filesystem::path& drive) {
    return console.wait_for_file([drive] {
        const auto candidate = console::find_data_file(drive, practice_file_name);
        if (!candidate) {
            return DriveFile{};
        }
        return DriveFile{*candidate, console::DataFile(*candidate).failure()};
    });
}

}  // namespace

// The drives are tried in their order, and every failure on the way is
// silent; one that bore the name but was no file is told after the end.
PracticeScreen file_check(console::Console& console, ProgramValues& values) {
    values.practice_file_path.clear();
    if (values.chosen_file) {
        return chosen_file_check(console, values);
    }
    for (const std::filesystem::path& drive : console.drive_directories()) {
        const DriveFile found = file_on_drive(console, drive);
        if (found.failure == console::DataFileFailure::none) {
            values.practice_file_path = found.path;
            return PracticeScreen::go_on_prompt;
        }
        if (found.failure == console::DataFileFailure::not_regular && values.passed_over.empty()) {
            values.passed_over = found.path.string() + " is not a regular file";
        }
    }
    show_missing_file_messages(console, values);
    return PracticeScreen::program_end;
}

// A chosen file that went away since the command line was read ends the
// program as a missing practice file does.
PracticeScreen chosen_file_check(console::Console& console, ProgramValues& values) {
    const std::filesystem::path chosen = *values.chosen_file;
    const auto failure =
        console.wait_for_file([chosen] { return console::DataFile(chosen).failure(); });
    if (failure == console::DataFileFailure::none) {
        values.practice_file_path = chosen;
        return PracticeScreen::go_on_prompt;
    }
    show_missing_file_messages(console, values);
    return PracticeScreen::program_end;
}

void show_missing_file_messages(console::Console& console, ProgramValues& values) {
    show_file_messages(console, "*** CAN'T FIND " + std::string(practice_file_name) + " FILE ***",
                       "*** CHANGE DISKETTES AND TRY AGAIN ***");
    values.ending = ProgramEnding::file_failure;
}

void show_unreadable_file_messages(console::Console& console, ProgramValues& values) {
    show_file_messages(console, "*** CAN'T READ " + std::string(practice_file_name) + " FILE ***",
                       "*** CHANGE DISKETTES AND TRY AGAIN ***");
    values.ending = ProgramEnding::file_failure;
}

// The encoding is told afresh at every open: the file may have been
// changed since the last one.
bool open_for_practice(console::Console& console, ProgramValues& values) {
    values.practice_file.reset();
    if (values.practice_file_path.empty()) {
        return false;
    }
    values.practice_file = console.wait_for_file([path = values.practice_file_path] {
        return console::LineStream::open(path, console::encoding_of(path));
    });
    ++values.practice_file_openings;
    return values.practice_file.has_value();
}

namespace {

// The next line of the open file; nullopt at its end.
std::optional<std::string> read_line(console::Console& console, console::LineStream stream) {
    return console.wait_for_file([stream]() mutable -> std::optional<std::string> {
        if (stream.at_end()) {
            return std::nullopt;
        }
        return stream.read_line();
    });
}

}  // namespace

// A file opened a second time within one call has been read from its
// first byte to its end without a non-empty line, so it holds none; that
// ends the search instead of reopening it for ever.
PracticeLine next_practice_line(console::Console& console, ProgramValues& values) {
    int openings = 0;
    for (;;) {
        std::optional<std::string> line;
        if (values.practice_file) {
            line = read_line(console, *values.practice_file);
            if (values.practice_file->failed()) {
                return PracticeLine{LineOutcome::unreadable, {}};
            }
        }
        if (!line) {
            if (++openings > 1) {
                return PracticeLine{LineOutcome::no_lines, {}};
            }
            if (!open_for_practice(console, values)) {
                return PracticeLine{LineOutcome::unreadable, {}};
            }
            continue;
        }
        if (!line->empty()) {
            return PracticeLine{LineOutcome::line, std::move(*line)};
        }
    }
}

void close_practice_file(ProgramValues& values) {
    values.practice_file.reset();
}

}  // namespace practice
