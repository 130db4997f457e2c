// The teacher's reports, on standard output like --progress: the class's
// (`--progress --class DIR`), a row for each student whose file in the
// class folder the reader may read, and one student's (`--student LOGIN`),
// the same report as the student's own --progress. Who may read which
// file is the folder's permissions' business: a file that cannot be read
// is counted, never an error.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "progress/names.h"
#include "progress/report/report.h"

namespace progress {

// Prints the report of the class folder to `out`. Returns the exit status:
// 0, or 1 after one line on `errors` when the folder cannot be listed, no
// SQLite library can be loaded, or `out` cannot be written.
int print_class_report(Program program, const ReportRequest& request,
                       TerminalHasColours has_colours, const std::filesystem::path& folder,
                       std::FILE* out, std::FILE* errors = stderr);

// The same with the library, the busy timeout, the moment and the text
// style given (the file of `setting.store` is not used).
int print_class_report(Program program, ReportFormat format, const std::filesystem::path& folder,
                       const ReportSetting& setting, std::FILE* out, std::FILE* errors);

// Prints `program`'s report of the student `login` from DIR/<login>.db, as
// print_progress_report does for the player's own database; 1, after one
// line on `errors`, when the folder has no file of that name.
int print_student_report(Program program, const ReportRequest& request,
                         TerminalHasColours has_colours, const std::filesystem::path& folder,
                         std::string_view login, std::FILE* out, std::FILE* errors = stderr);

// The same with the moment and the text style given (the file of
// `setting.store` is the student's).
int print_student_report(Program program, ReportFormat format, const std::filesystem::path& folder,
                         std::string_view login, ReportSetting setting, std::FILE* out,
                         std::FILE* errors);

}  // namespace progress
