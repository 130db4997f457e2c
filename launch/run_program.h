// Runs one of the programs in the real terminal.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/terminal/sound_choice.h"
#include "launch/command_line.h"
#include "progress/progress_log.h"

namespace launch {

using console::Console;
using console::Sound;
using progress::ProgressLog;
using progress::Recording;

// A program's run on a console, recording its progress in the log.
using ProgramFunction = std::function<void(Console&, ProgressLog&)>;

// Sets up the terminal, keyboard and speaker, runs `program` on a console
// over them and restores the terminal on every way out: program end, error
// stop (whose report is then printed), signals and exceptions. Returns the
// exit status: 0 at program end, 1 after an error stop or a program end
// after a failure (ProgramFailed), 2 when the terminal cannot be used, and
// the signal's own status (128 + its number) when a signal ends it.
// Records of progress go to the player's database, or nowhere with
// Recording::off. After the terminal is restored the run keeps the record
// a signal left (ProgressLog::keep_if_interrupted), and when records were lost
// it says so in one line on standard error, "<program>: progress was not
// saved: <reason>"; the exit status stays what the ending makes it.
int run_program(std::string_view program_name, const ProgramFunction& program,
                Sound sound = Sound::tones, Recording recording = Recording::on);

// The same with the records of progress going to `progress_log`, which a
// test sets up.
int run_program(std::string_view program_name, const ProgramFunction& program, Sound sound,
                ProgressLog& progress_log);

// The run the options chose: their sound and recording, and with a class
// folder a copy of every record in the student's file there (a failure
// there is told in a line of its own, after the own database's).
int run_program(std::string_view program_name, const ProgramFunction& program,
                const ProgramOptions& options);

// The end of a run that the command line makes without taking the
// terminal: the status of --help, --version or a usage error, or of the
// progress report of `program` (the player's, a student's or the class's)
// printed on standard output. Nothing when the program is to run.
std::optional<int> command_line_ending(const CommandLine& line, progress::Program program);

}  // namespace launch
