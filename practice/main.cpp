// keyhaven: the line-typing practice program, in the terminal.
#include <fcntl.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "console/files/descriptor.h"
#include "launch/adapt.h"
#include "launch/command_line.h"
#include "launch/run_program.h"
#include "practice/keyhaven.h"

namespace {

constexpr launch::ProgramSyntax syntax{
    "keyhaven",
    "FILE",
    "Line-typing practice with a live statistics panel. It runs full-screen, in\n"
    "a terminal of at least 80 columns and 25 rows. The practice lines come\n"
    "from FILE, or else from the first keyhaven.fil found in the current\n"
    "folder, the program's folder and the data folders. Each session is\n"
    "recorded in the progress database of both tutors, which --progress shows\n"
    "and --adapt practises from.",
    keyboard::LayoutUse::keyboard_picture,
};

// Why the file named on the command line cannot be practised, or nothing
// when it can: it must open for reading and be a regular file. Told before
// the screen is taken, so that the message stays readable.
std::optional<std::string> unusable_reason(const std::filesystem::path& file) {
    // O_NONBLOCK keeps the open from hanging on a named pipe that has no writer; such a pipe opens
    // and is then turned down by the file type test.
    const console::Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!descriptor.is_open()) {
        // errno must still be the one open left, so no call that could change it may come between.
        return std::strerror(errno);
    }
    struct stat status {};
    // Asks about the descriptor already open, not the path, so the answer is for the very file
    // that was opened. A directory opens for reading too and is refused here.
    if (::fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return "not a regular file";
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const launch::CommandLine line = launch::read_command_line(syntax, argc, argv);
    // A status here means the command line alone settles the run, so main returns before the file
    // is looked at.
    if (const auto status = launch::command_line_ending(line, progress::Program::keyhaven)) {
        return *status;
    }
    std::optional<std::filesystem::path> chosen_file;
    if (line.options.operand) {
        chosen_file = *line.options.operand;
        if (const auto reason = unusable_reason(*chosen_file)) {
            // The name is printed by its length, which the %.*s precision takes as an int, so it
            // needs no terminating zero.
            std::fprintf(stderr, "%.*s: %s: %s\n", static_cast<int>(syntax.program_name.size()),
                         syntax.program_name.data(), launch::quoted(*line.options.operand).c_str(),
                         reason->c_str());
            return 1;
        }
    }
    const launch::Adaptation adaptation = line.options.adapt == launch::Adapt::on
                                              ? launch::adaptation_of_this_user()
                                              : launch::Adaptation{};
    // The function captures main's locals by reference, so they have to outlive this call. Without
    // a layout option the US layout is used.
    const int status = launch::run_program(
        syntax.program_name,
        [&](console::Console& console, progress::ProgressLog& progress_log) {
            practice::run_keyhaven(console, progress_log, chosen_file,
                                   {adaptation.focus_keys, {practice::system_word_list}},
                                   line.options.layout.value_or(keyboard::Layout::us));
        },
        line.options);
    // The status is kept first, so the note comes after the run and leaves the exit status as it
    // was.
    launch::tell_closing_note(syntax.program_name, adaptation);
    return status;
}
