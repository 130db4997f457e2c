// The program loop of keyhaven and its table of screens.
#include "practice/keyhaven.h"

#include "console/error_stop.h"
#include "practice/closing_screen.h"
#include "practice/practice_file.h"
#include "practice/title_screen.h"
#include "practice/typing_loop.h"

namespace practice {

namespace {

using ScreenFunction = PracticeScreen (*)(console::Console&, ProgramValues&);

// Gives the function that runs a screen. The program end has none, and its null pointer is what
// run_screen turns back into program_end.
ScreenFunction screen_function(PracticeScreen screen) {
    switch (screen) {
        case PracticeScreen::title_screen:
            return title_screen;
        case PracticeScreen::file_check:
            return file_check;
        case PracticeScreen::go_on_prompt:
            return go_on_prompt;
        case PracticeScreen::practice_stage:
            return practice_stage;
        case PracticeScreen::closing_screen:
            return closing_screen;
        case PracticeScreen::program_end:
            return nullptr;
    }
    // Reached only by a value that is none of the enumerators; it ends the program like
    // program_end.
    return nullptr;
}

// Runs once, after the last screen. When file_check ends the program the closing screen never ran,
// so the file is let go here too; closing twice does nothing more. After the closing screen's 21
// line ends the panel stands on rows 2 and 3, and this one brings it to rows 1 and 2.
void program_end(console::Console& console, ProgramValues& values) {
    close_practice_file(values);
    console.line_end();
}

}  // namespace

PracticeScreen run_screen(PracticeScreen screen, console::Console& console, ProgramValues& values) {
    const ScreenFunction function = screen_function(screen);
    return function ? function(console, values) : PracticeScreen::program_end;
}

void run_screens(console::Console& console, ProgramValues& values, PracticeScreen first) {
    // Each screen has returned before the next begins, so repeated ESC on the closing screen,
    // which names itself again, does not deepen the call stack.
    for (PracticeScreen screen = first; screen != PracticeScreen::program_end;) {
        screen = run_screen(screen, console, values);
    }
    program_end(console, values);
}

// A run that ended for want of its practice file tells the operating
// system so.
void run_keyhaven(console::Console& console, progress::ProgressLog& progress_log,
                  std::optional<std::filesystem::path> chosen_file, PracticeAdaptation adaptation,
                  keyboard::Layout layout) {
    ProgramValues values;
    values.layout = layout;
    values.progress_log = &progress_log;
    values.chosen_file = std::move(chosen_file);
    values.focus_keys = std::move(adaptation.focus_keys);
    values.word_lists = std::move(adaptation.word_lists);
    run_screens(console, values, PracticeScreen::title_screen);
    // Thrown only after run_screens has closed the file and written the last line end.
    if (values.ending == ProgramEnding::file_failure) {
        throw console::ProgramFailed(values.passed_over);
    }
}

}  // namespace practice
