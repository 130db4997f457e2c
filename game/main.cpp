// quilldrift: the falling-letters typing game, in the terminal.
#include "game/game.h"
#include "launch/adapt.h"
#include "launch/command_line.h"
#include "launch/run_program.h"

namespace {

// Starts the game from the command line: the options are read against this syntax, an adaptation
// is loaded if asked for, and the game runs inside launch::run_program, whose status becomes the
// exit code.
constexpr launch::ProgramSyntax syntax{
    "quilldrift",
    "",
    "A touch-typing game in sixteen levels: letters and words fall down the\n"
    "screen and must be typed before they land. It runs full-screen, in a\n"
    "terminal of at least 80 columns and 25 rows, and keeps its top-ten table\n"
    "in SCORE.DTA and a record of every race in the progress database of both\n"
    "tutors, which --progress shows and --adapt practises from.",
    keyboard::LayoutUse::game_levels,
};

}  // namespace

int main(int argc, char** argv) {
    const launch::CommandLine line = launch::read_command_line(syntax, argc, argv);
    // A status here means the command line has already settled the run, so main returns before any
    // adaptation is read or the game started.
    if (const auto status = launch::command_line_ending(line, progress::Program::quilldrift)) {
        return *status;
    }
    const launch::Adaptation adaptation = line.options.adapt == launch::Adapt::on
                                              ? launch::adaptation_of_this_user()
                                              : launch::Adaptation{};
    const int status = launch::run_program(
        syntax.program_name,
        [&](console::Console& console, progress::ProgressLog& progress_log) {
            // Without options the class folder is empty and the layout is the US one; without
            // --adapt the focus keys are those of a default Adaptation.
            game::run_game(console, progress_log,
                           {line.options.class_folder.value_or(""), adaptation.focus_keys,
                            line.options.layout.value_or(keyboard::Layout::us)});
        },
        line.options);
    // Told only after run_program has returned; the status is kept aside and returned unchanged.
    launch::tell_closing_note(syntax.program_name, adaptation);
    return status;
}
