// `--progress`: the player's progress as a report on standard output, not
// full-screen, from the same database the programs record into. Text with
// colour only when the output is a terminal and NO_COLOR is not set (nor
// TERM=dumb), block characters only in a UTF-8 locale; or JSON for other
// tools. SQLite is loaded only here, when the report is asked for.
#pragma once

#include <cstdio>
#include <optional>

#include "console/clock.h"
#include "progress/names.h"
#include "progress/report/report_text.h"
#include "progress/store/progress_store.h"

namespace progress {

// Prints the program's report from this user's database to `out`. Returns
// the exit status: 0 (an empty database says so in one line), or 1 after
// one line on `errors` when the database cannot be read or `out` cannot be
// written.
int print_progress_report(Program program, ReportFormat format, std::FILE* out,
                          std::FILE* errors = stderr);

// The same with everything that the call above takes from the machine
// given: the database, the moment the 30 days end, the text style.
struct ReportSetting {
    StoreOptions store;
    console::LocalTime now;
    TextStyle style;
};
int print_progress_report(Program program, ReportFormat format, const ReportSetting& setting,
                          std::FILE* out, std::FILE* errors);

// What the machine gives: colour and charset for `out`.
TextStyle text_style_for(std::FILE* out);

}  // namespace progress
