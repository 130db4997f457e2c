// Running a program in the real terminal, and every way it can end.
#include "console/terminal/run_program.h"

#include <unistd.h>
#include <clocale>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "console/error_stop.h"
#include "console/terminal/final_screen.h"
#include "console/terminal/terminal_backend.h"

namespace console {

namespace {

enum class EndingKind { program_end, failed_end, error_stop, interrupted, failure };

// How the run ended, kept until the terminal is back to normal.
struct Ending {
    EndingKind kind = EndingKind::program_end;
    std::optional<Screen> last_screen;
    Charset charset = Charset::ascii;
    std::string message;
    int signal = 0;
};

Ending ending_of(EndingKind kind, const Console& console, Charset charset, std::string message) {
    return Ending{kind, console.screen(), charset, std::move(message), 0};
}

// The back end and the console live only inside this function, so the
// terminal is put back before the caller prints anything.
Ending run_in_terminal(std::string_view program_name, Sound sound,
                       const std::function<void(Console&)>& program) {
    TerminalBackend backend{std::string(program_name), sound};
    Console console(backend);
    const Charset charset = backend.charset();
    try {
        program(console);
        return ending_of(EndingKind::program_end, console, charset, {});
    } catch (const ProgramFailed& failed) {
        return ending_of(EndingKind::failed_end, console, charset, failed.what());
    } catch (const ErrorStop& error) {
        return ending_of(EndingKind::error_stop, console, charset, error.report());
    } catch (const ProgramInterrupted& interruption) {
        return Ending{
            EndingKind::interrupted, std::nullopt, charset, {}, interruption.signal_number()};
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
                std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program_name.size()),
                             program_name.data(), ending.message.c_str());
            }
            return 1;
        case EndingKind::error_stop:
            print_last_screen(ending);
            std::fflush(stdout);
            std::fprintf(stderr, "\n%s\n", ending.message.c_str());
            return 1;
        case EndingKind::interrupted:
            std::fflush(stdout);
            raise_with_default_action(ending.signal);
            return 128 + ending.signal;
        case EndingKind::failure:
            break;
    }
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program_name.size()), program_name.data(),
                 ending.message.c_str());
    return 2;
}

}  // namespace

int run_program(std::string_view program_name, const std::function<void(Console&)>& program,
                Sound sound) {
    std::setlocale(LC_ALL, "");
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr,
                     "%.*s runs full-screen: start it in a terminal, with its input and "
                     "output on that terminal.\n",
                     static_cast<int>(program_name.size()), program_name.data());
        return 2;
    }
    Ending ending;
    try {
        ending = run_in_terminal(program_name, sound, program);
    } catch (const std::exception& error) {  // the terminal could not be taken
        ending = Ending{EndingKind::failure, std::nullopt, Charset::ascii, error.what(), 0};
    }
    return finish(ending, program_name);
}

}  // namespace console
