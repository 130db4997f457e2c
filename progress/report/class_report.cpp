// The class report's entry points: read the folder, work out, render, print.
#include "progress/report/class_report.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "console/files/file_path.h"
#include "progress/report/class_json.h"
#include "progress/report/class_text.h"
#include "progress/store/class_copy.h"
#include "progress/store/class_history.h"

namespace progress {

namespace {

// Returns the exit status 1, so that a caller can report and leave in one statement. `what` is
// printed with its length because a string_view need not end in a null byte.
int fail(Program program, std::FILE* errors, std::string_view what, const std::string& reason) {
    std::fprintf(errors, "%s: %.*s cannot be shown: %s\n",
                 std::string(program_name(program)).c_str(), static_cast<int>(what.size()),
                 what.data(), reason.c_str());
    return 1;
}

int print(Program program, const std::string& text, std::FILE* out, std::FILE* errors) {
    // The stream may hold the text in its buffer, so fwrite can succeed on a full disk; only the
    // flush brings such an error into the exit status.
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
        return fail(program, errors, "the class report",
                    std::string("cannot write it: ") + std::strerror(errno));
    }
    return 0;
}

}  // namespace

int print_class_report(Program program, ReportFormat format, const std::filesystem::path& folder,
                       const ReportSetting& setting, std::FILE* out, std::FILE* errors) {
    // The whole text is made before the first byte is written, so a failure to read or render
    // leaves `out` untouched.
    std::string text;
    try {
        // The same moment goes to the loading and to the building, so the week's figures and the
        // streaks cannot disagree about what today is.
        const ClassReport report =
            build_class_report(load_class_history(folder, setting.store, setting.now), setting.now);
        text = format == ReportFormat::json ? render_class_json(report)
                                            : render_class_text(report, setting.style);
    } catch (const std::exception& error) {
        return fail(program, errors, "the class report", error.what());
    }
    return print(program, text, out, errors);
}

int print_class_report(Program program, const ReportRequest& request,
                       TerminalHasColours has_colours, const std::filesystem::path& folder,
                       std::FILE* out, std::FILE* errors) {
    return print_class_report(program, request.format, folder,
                              setting_for(request, has_colours, out), out, errors);
}

int print_student_report(Program program, const ReportRequest& request,
                         TerminalHasColours has_colours, const std::filesystem::path& folder,
                         std::string_view login, std::FILE* out, std::FILE* errors) {
    return print_student_report(program, request.format, folder, login,
                                setting_for(request, has_colours, out), out, errors);
}

int print_student_report(Program program, ReportFormat format, const std::filesystem::path& folder,
                         std::string_view login, ReportSetting setting, std::FILE* out,
                         std::FILE* errors) {
    // `setting` is taken by value because its file is replaced here by the student's; the caller's
    // copy keeps its own.
    setting.store.file = class_copy_path(folder, login);
    struct stat status {};
    // This asks only whether the name exists in the folder. lstat does not follow a symbolic link,
    // so a link whose target is gone still passes on to print_progress_report.
    if (::lstat(setting.store.file.c_str(), &status) != 0) {
        // Kept at once, as the calls that build the message may change errno.
        const int error = errno;
        return fail(
            program, errors, "the progress report",
            console::shortened_path(setting.store.file.string()) + ": " + std::strerror(error));
    }
    return print_progress_report(program, format, setting, out, errors);
}

}  // namespace progress
