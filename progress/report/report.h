// `--progress`: the player's progress as a report on standard output, not
// full-screen, from the same database the programs record into. Text with
// colour as `--color` chooses (by default only on a terminal whose terminfo
// entry has colours, when NO_COLOR is not set), block characters only in a
// UTF-8 locale; or JSON for other tools. SQLite is loaded only here, when
// the report is asked for.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>

#include "console/clock.h"
#include "keyboard/layout.h"
#include "progress/names.h"
#include "progress/report/report_text.h"
#include "progress/store/progress_store.h"

namespace progress {

// What the command line asked of the report.
struct ReportRequest {
    ReportFormat format = ReportFormat::text;
    ReportScope scope = ReportScope::latest;
    ColourChoice colour = ColourChoice::automatic;
    // The layout of --layout, which the keyboard pictures are drawn in.
    std::optional<keyboard::Layout> layout;
};

// Whether the terminfo entry of a terminal type says it has colours; the
// launch gives the terminal back end's reading.
using TerminalHasColours = bool (*)(const char* term);

// Prints the program's report from this user's database to `out`. Returns
// the exit status: 0 (an empty database says so in one line), or 1 after
// one line on `errors` when the database cannot be read or `out` cannot be
// written.
int print_progress_report(Program program, const ReportRequest& request,
                          TerminalHasColours has_colours, std::FILE* out,
                          std::FILE* errors = stderr);

// The same with everything that the call above takes from the machine
// given: the database, the moment that is now (the end of the 30 days, and
// today for the streak), the text style, the layout asked for and the
// system's keyboard file (none: an empty path).
struct ReportSetting {
    StoreOptions store;
    console::LocalTime now;
    TextStyle style;
    ReportScope scope = ReportScope::latest;
    std::optional<keyboard::Layout> layout;
    std::filesystem::path keyboard_file;
};
int print_progress_report(Program program, ReportFormat format, const ReportSetting& setting,
                          std::FILE* out, std::FILE* errors);

// What the machine gives: colour and charset for `out`.
TextStyle text_style_for(std::FILE* out, ColourChoice choice, TerminalHasColours has_colours);

// The setting of a report that the command line asks for on `out`: now,
// the text style, the scope, the layout and the system's keyboard file (the
// store's file is left to the caller).
ReportSetting setting_for(const ReportRequest& request, TerminalHasColours has_colours,
                          std::FILE* out);

}  // namespace progress
