// keyhaven: the line-typing practice program, from its title screen to the
// closing screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "keyboard/layout.h"
#include "practice/practice_screen.h"
#include "practice/program_values.h"

namespace practice {

// Runs one screen and names the next.
PracticeScreen run_screen(PracticeScreen screen, console::Console& console, ProgramValues& values);

// Runs the screens from `first` until the program ends, then ends it: a
// line end, and the practice file closed.
void run_screens(console::Console& console, ProgramValues& values, PracticeScreen first);

// What --adapt gives the practice: the focus keys (none: the lines in
// file order, as without it), and the word lists that lines of words may
// be made of besides the practice file's own words.
struct PracticeAdaptation {
    std::string focus_keys;
    std::vector<std::filesystem::path> word_lists;
};

// The word list of the system, where one is installed.
inline const std::filesystem::path system_word_list = "/usr/share/dict/words";

// Runs keyhaven from its title screen until the program ends. With a
// chosen file its lines are practised instead of those of the practice
// file found on the drives. The session is recorded in `progress_log`,
// noting the layout it was typed on. An end for want of the practice file
// throws console::ProgramFailed.
void run_keyhaven(console::Console& console, progress::ProgressLog& progress_log,
                  std::optional<std::filesystem::path> chosen_file = std::nullopt,
                  PracticeAdaptation adaptation = {},
                  keyboard::Layout layout = keyboard::Layout::us);

}  // namespace practice
