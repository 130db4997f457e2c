// Running a program in the real terminal, and every way it can end.
#include "launch/run_program.h"

#include <unistd.h>
#include <clocale>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "console/error_stop.h"
#include "console/terminal/final_screen.h"
#include "console/terminal/terminal_backend.h"
#include "console/terminal/terminfo.h"
#include "progress/class_copy_log.h"
#include "progress/report/class_report.h"
#include "progress/report/report.h"
#include "progress/store/class_copy.h"
#include "progress/store/database_log.h"

namespace launch {

using console::Charset;
using console::ErrorStop;
using console::ProgramFailed;
using console::ProgramInterrupted;
using console::Screen;
using console::TerminalBackend;
using progress::NoProgressLog;

namespace {

enum class EndingKind { program_end, failed_end, error_stop, interrupted, failure };

// How the run ended, kept until the terminal is back to normal. The last
// screen is kept on the heap: the endings pass through frames that are laid
// out, and their pages touched, from the start of the run.
struct Ending {
    EndingKind kind = EndingKind::program_end;
    std::unique_ptr<const Screen> last_screen;
    Charset charset = Charset::ascii;
    std::string message;
    int signal = 0;
};

Ending ending_of(EndingKind kind, const Console& console, Charset charset, std::string message) {
    return Ending{kind, std::make_unique<const Screen>(console.screen()), charset,
                  std::move(message), 0};
}

// The back end and the console live only inside this function, so the
// terminal is put back before the caller prints anything.
Ending run_in_terminal(std::string_view program_name, Sound sound, ProgressLog& progress_log,
                       const ProgramFunction& program) {
    TerminalBackend backend{std::string(program_name), sound};
    Console console(backend);
    const Charset charset = backend.charset();
    try {
        program(console, progress_log);
        return ending_of(EndingKind::program_end, console, charset, {});
    } catch (const ProgramFailed& failed) {
        return ending_of(EndingKind::failed_end, console, charset, failed.what());
    } catch (const ErrorStop& error) {
        return ending_of(EndingKind::error_stop, console, charset, error.report());
    } catch (const ProgramInterrupted& interruption) {
        Ending ending;
        ending.kind = EndingKind::interrupted;
        ending.charset = charset;
        ending.signal = interruption.signal_number();
        return ending;
    } catch (const std::exception& error) {
        return ending_of(EndingKind::failure, console, charset, error.what());
    } catch (...) {
        return ending_of(EndingKind::failure, console, charset, "unknown failure");
    }
}

void print_last_screen(const Ending& ending) {
    const std::string text = final_screen_text(*ending.last_screen, ending.charset);
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void print_program_line(std::string_view program_name, const std::string& text) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program_name.size()), program_name.data(),
                 text.c_str());
}

// Program end: the last screen, then the program end's line end. Error
// stop: the last screen, then the line end, message, location and line end.
int finish(const Ending& ending, std::string_view program_name) {
    switch (ending.kind) {
        case EndingKind::program_end:
            print_last_screen(ending);
            std::fputs("\n", stdout);
            std::fflush(stdout);
            return 0;
        case EndingKind::failed_end:
            print_last_screen(ending);
            std::fputs("\n", stdout);
            std::fflush(stdout);
            if (!ending.message.empty()) {
                print_program_line(program_name, ending.message);
            }
            return 1;
        case EndingKind::error_stop:
            print_last_screen(ending);
            std::fflush(stdout);
            std::fprintf(stderr, "\n%s\n", ending.message.c_str());
            return 1;
        case EndingKind::interrupted:
            std::fflush(stdout);
            return 128 + ending.signal;
        case EndingKind::failure:
            break;
    }
    print_program_line(program_name, ending.message);
    return 2;
}

// The database is written only now that the terminal is back to normal,
// so that a signal ends the screen at once.
void keep_interruption_record(const Ending& ending, ProgressLog& progress_log) {
    if (ending.kind == EndingKind::interrupted && progress_log.interruption_record()) {
        progress_log.record(*progress_log.interruption_record());
    }
}

std::unique_ptr<ProgressLog> progress_log_for(Recording recording) {
    if (recording == Recording::off) {
        return std::make_unique<NoProgressLog>();
    }
    return std::make_unique<progress::DatabaseLog>();
}

// The records lost are told after everything else the ending prints, one
// line for each log in `told` that lost any, and a signal's own end comes
// last of all.
int run_with_log(std::string_view program_name, const ProgramFunction& program, Sound sound,
                 ProgressLog& progress_log, std::initializer_list<const ProgressLog*> told) {
    Ending ending;
    try {
        ending = run_in_terminal(program_name, sound, progress_log, program);
    } catch (const std::exception& error) {  // the terminal could not be taken
        ending = Ending{EndingKind::failure, nullptr, Charset::ascii, error.what(), 0};
    }
    const int status = finish(ending, program_name);
    keep_interruption_record(ending, progress_log);
    for (const ProgressLog* log : told) {
        if (const auto failure = log->failure()) {
            print_program_line(program_name, failure_line(*failure));
        }
    }
    if (ending.kind == EndingKind::interrupted) {
        console::raise_with_default_action(ending.signal);
    }
    return status;
}

// Only on a terminal, in the locale of the user.
int run_on_terminal(std::string_view program_name, const ProgramFunction& program, Sound sound,
                    ProgressLog& progress_log, std::initializer_list<const ProgressLog*> told) {
    std::setlocale(LC_ALL, "");
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr,
                     "%.*s runs full-screen: start it in a terminal, with its input and "
                     "output on that terminal.\n",
                     static_cast<int>(program_name.size()), program_name.data());
        return 2;
    }
    return run_with_log(program_name, program, sound, progress_log, told);
}

}  // namespace

int run_program(std::string_view program_name, const ProgramFunction& program, Sound sound,
                Recording recording) {
    const std::unique_ptr<ProgressLog> progress_log = progress_log_for(recording);
    return run_program(program_name, program, sound, *progress_log);
}

int run_program(std::string_view program_name, const ProgramFunction& program, Sound sound,
                ProgressLog& progress_log) {
    return run_on_terminal(program_name, program, sound, progress_log, {&progress_log});
}

int run_program(std::string_view program_name, const ProgramFunction& program,
                const ProgramOptions& options) {
    const std::unique_ptr<ProgressLog> own = progress_log_for(options.recording);
    if (options.recording == Recording::off || !options.class_folder) {
        return run_program(program_name, program, options.sound, *own);
    }
    std::string why;
    std::optional<progress::StoreOptions> copy =
        progress::class_copy_options(*options.class_folder, why);
    const auto class_copy = std::make_unique<progress::DatabaseLog>(std::move(copy), why);
    progress::ClassCopyLog both(*own, *class_copy);
    return run_on_terminal(program_name, program, options.sound, both,
                           {own.get(), class_copy.get()});
}

std::optional<int> command_line_ending(const CommandLine& line, progress::Program program) {
    if (line.exit_status) {
        return line.exit_status;
    }
    const ProgramOptions& options = line.options;
    const progress::ReportRequest request{
        options.report_format, options.report_scope,
        options.colour.value_or(progress::ColourChoice::automatic), options.layout};
    const progress::TerminalHasColours has_colours = console::terminal_has_colours;
    switch (options.run) {
        case RunKind::program:
            return std::nullopt;
        case RunKind::progress_report:
            return progress::print_progress_report(program, request, has_colours, stdout);
        case RunKind::class_report:
            return progress::print_class_report(program, request, has_colours,
                                                *options.class_folder, stdout);
        case RunKind::student_report:
            return progress::print_student_report(program, request, has_colours,
                                                  *options.class_folder, *options.student, stdout);
    }
    return std::nullopt;
}

}  // namespace launch
