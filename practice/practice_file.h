// The practice file "keyhaven.fil": the search on drives a: to h:, the
// messages when it is missing, and the practice lines it hands out in file
// order, starting again with the first after the last.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "practice/practice_screen.h"
#include "practice/program_values.h"

namespace practice {

inline constexpr std::string_view practice_file_name = "keyhaven.fil";

// Looks for the practice file on drives a: to h: in that order; the first
// drive that has it wins and each failure on the way is silent. In each
// folder a name differing only in case stands in for an absent one. Only a
// regular file counts. Goes on to the go-on prompt, or shows the
// missing-file messages and ends the program.
PracticeScreen file_check(console::Console& console, ProgramValues& values);

// The file check for the file chosen on the command line.
PracticeScreen chosen_file_check(console::Console& console, ProgramValues& values);

// Clears the screen and writes the two missing-file messages; the program
// then ends as a failure.
void show_missing_file_messages(console::Console& console, ProgramValues& values);

// Clears the screen and tells that the file found by the check can no
// longer be read; the program then ends as a failure.
void show_unreadable_file_messages(console::Console& console, ProgramValues& values);

// Opens the practice file from its first byte, as UTF-8 when its text is
// (see console::encoding_of); false when it cannot be opened any more.
bool open_for_practice(console::Console& console, ProgramValues& values);

enum class LineOutcome {
    line,
    // The whole file holds no non-empty line.
    no_lines,
    // The file had to be opened again at its end and could not be.
    unreadable,
};

struct PracticeLine {
    LineOutcome outcome = LineOutcome::line;
    std::string text;
};

// The next non-empty line of the open practice file, going back to the
// first line at the end of the file. The file is read a line at a time,
// so memory stays the same whatever its size.
PracticeLine next_practice_line(console::Console& console, ProgramValues& values);

// Closes the practice file; nothing happens when none is open.
void close_practice_file(ProgramValues& values);

}  // namespace practice
