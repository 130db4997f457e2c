// The command line of both programs, in the GNU manner: long options (a
// unique beginning is enough), short options that may be bundled ("-qq"),
// options and operands in any order, "--" before operands that begin with
// "-", and --help and --version. Both programs take the same options, one
// row each of a table; only the operand differs.
#pragma once

#include <filesystem>
#include <optional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "console/terminal/sound_choice.h"
#include "keyboard/layout.h"
#include "progress/names.h"
#include "progress/progress_log.h"

namespace launch {

// What a run does: the program on its screen, or a report on standard
// output: the player's progress (--progress), the class's (--progress
// --class DIR: a row for each student) or one student's (--progress
// --student LOGIN, the student's file in the class folder).
enum class RunKind { program, progress_report, class_report, student_report };

// The environment variable that names a class folder for a whole lab, as
// --class does; the option wins.
inline constexpr const char* class_variable = "TYPING_TUTORS_CLASS";

// Whether the practice is made from the record of progress (--adapt).
enum class Adapt { off, on };

// What the options chose for the run.
struct ProgramOptions {
    console::Sound sound = console::Sound::tones;
    progress::Recording recording = progress::Recording::on;
    Adapt adapt = Adapt::off;
    RunKind run = RunKind::program;
    progress::ReportFormat report_format = progress::ReportFormat::text;
    progress::ReportScope report_scope = progress::ReportScope::latest;
    // --color, when it was given.
    std::optional<progress::ColourChoice> colour;
    // The operand, when the program takes one and it was given.
    std::optional<std::string> operand;
    // The class folder (--class DIR, or else TYPING_TUTORS_CLASS): a copy
    // of every record goes into it, and the game plays for its table.
    std::optional<std::filesystem::path> class_folder;
    // The student of --student LOGIN.
    std::optional<std::string> student;
    // The keyboard layout of --layout NAME; none when it was not given.
    std::optional<keyboard::Layout> layout;
};

// What a program's --help and usage messages say of it.
struct ProgramSyntax {
    std::string_view program_name;
    // The operand the program takes ("FILE"), or empty when it takes none.
    std::string_view operand_name;
    // The lines of --help between the usage line and the options.
    std::string_view description;
    // The layouts the program itself takes (--layout): those of the game's
    // levels, or every layout. The report takes every layout.
    keyboard::LayoutUse layouts = keyboard::LayoutUse::keyboard_picture;
};

struct CommandLine {
    ProgramOptions options;
    // Set when the command line itself ends the run: 0 after --help or
    // --version, 2 after a usage error (already reported on `errors`).
    std::optional<int> exit_status;
};

// Reads the arguments after the program name. --help and --version print to
// `output` (exit status 1 when it cannot be written); a usage error prints
// one line and the usage hint to `errors`. --json and --color go only with
// --progress, and the report takes no operand nor --adapt. `class_folder` is the value
// of TYPING_TUTORS_CLASS (nothing: unset), which names the class folder
// when --class does not; an empty one names none. The class report needs
// --class itself: with the variable alone, --progress is the player's own.
// --student goes with --progress and a class folder. --layout help lists
// the layouts of the run on `output` (the program's, or with --progress
// the report's) and ends it with status 0.
CommandLine read_command_line(const ProgramSyntax& syntax, std::span<const char* const> arguments,
                              std::ostream& output, std::ostream& errors,
                              const char* class_folder = nullptr);

// The same for the arguments of main() and this process's environment, on
// standard output and standard error.
CommandLine read_command_line(const ProgramSyntax& syntax, int argc, char** argv);

// A text from the command line as a message may show it on the terminal:
// in single quotes, with every byte that is not printable ASCII or part of
// a printable UTF-8 character written as a backslash and three octal
// digits, so that no control byte reaches the terminal.
std::string quoted(std::string_view text);

}  // namespace launch
