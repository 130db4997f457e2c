// quilldrift: the falling-letters typing game, in the terminal.
#include "console/terminal/command_line.h"
#include "console/terminal/run_program.h"
#include "game/game.h"

namespace {

constexpr console::ProgramSyntax syntax{
    "quilldrift",
    "",
    "A touch-typing game in sixteen levels: letters and words fall down the\n"
    "screen and must be typed before they land. It runs full-screen, in a\n"
    "terminal of at least 80 columns and 25 rows, and keeps its top-ten table\n"
    "in SCORE.DTA and a record of every race in the progress database of both\n"
    "tutors, which --progress shows.",
};

}  // namespace

int main(int argc, char** argv) {
    const console::CommandLine line = console::read_command_line(syntax, argc, argv);
    if (const auto status = console::command_line_ending(line, progress::Program::quilldrift)) {
        return *status;
    }
    return console::run_program(
        syntax.program_name, [](console::Console& console) { game::run_game(console); },
        line.options.sound, line.options.recording);
}
