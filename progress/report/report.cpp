// The report's entry point: read, work out, render, print.
#include "progress/report/report.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "keyboard/system_layout.h"
#include "progress/report/report_json.h"
#include "progress/store/database_path.h"
#include "progress/store/history.h"

namespace progress {

namespace {

bool set(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set, so `NO_COLOR=` leaves automatic colour
    // on.
    return value != nullptr && value[0] != '\0';
}

// The charset of the user's locale, read without changing the program's own.
console::Charset locale_charset() {
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    // A locale that the system cannot load gives null, and the report falls back to plain ASCII.
    if (locale == static_cast<locale_t>(nullptr)) {
        return console::Charset::ascii;
    }
    // The comparison must come before the locale is freed, since the codeset's text may belong to
    // it.
    const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    ::freelocale(locale);
    return utf8 ? console::Charset::utf8 : console::Charset::ascii;
}

int fail(Program program, std::FILE* errors, const std::string& reason) {
    // Both kinds of failure, reading and writing, end here, so each gives one line in the same
    // form and the exit status 1 that callers pass on.
    std::fprintf(errors, "%s: the progress report cannot be shown: %s\n",
                 std::string(program_name(program)).c_str(), reason.c_str());
    return 1;
}

std::string rendered(Program program, ReportFormat format, const ReportSetting& setting) {
    // Both formats are rendered from the same Report, so their figures come from one reading of
    // the database.
    const Report report =
        build_report(load_history(setting.store, program, setting.now, setting.scope),
                     report_keyboard(setting.layout, setting.keyboard_file));
    if (format == ReportFormat::json) {
        return render_json(report);
    }
    return render_text(report, setting.style);
}

// Automatic colour: on a terminal whose type has colours, unless NO_COLOR
// is set; a type that terminfo does not know gets none.
bool automatic_colour(std::FILE* out, TerminalHasColours has_colours) {
    const char* term = std::getenv("TERM");
    // The order matters: TERM is tested for null before strcmp and has_colours receive it, and
    // terminfo is asked last, only when nothing else has ruled colour out.
    return ::isatty(::fileno(out)) == 1 && !set("NO_COLOR") && term != nullptr &&
           std::strcmp(term, "dumb") != 0 && has_colours(term);
}

}  // namespace

TextStyle text_style_for(std::FILE* out, ColourChoice choice, TerminalHasColours has_colours) {
    // `always` skips the terminal checks, so colour also reaches a pipe or a file.
    const bool colour = choice == ColourChoice::always ||
                        (choice == ColourChoice::automatic && automatic_colour(out, has_colours));
    return {colour ? Colouring::ansi : Colouring::none, locale_charset()};
}

int print_progress_report(Program program, ReportFormat format, const ReportSetting& setting,
                          std::FILE* out, std::FILE* errors) {
    std::string text;
    try {
        // The whole text is made before a byte is written, so a database that fails halfway leaves
        // nothing on `out`.
        text = rendered(program, format, setting);
    } catch (const std::exception& error) {
        return fail(program, errors, error.what());
    }
    // Output is buffered, so a full disk may show only when it is flushed; without the fflush the
    // call could return 0 for a report that was not written.
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
        return fail(program, errors, std::string("cannot write it: ") + std::strerror(errno));
    }
    return 0;
}

int print_progress_report(Program program, const ReportRequest& request,
                          TerminalHasColours has_colours, std::FILE* out, std::FILE* errors) {
    const auto file = database_path_of_this_user();
    if (!file) {
        return fail(program, errors, no_folder_reason);
    }
    ReportSetting setting = setting_for(request, has_colours, out);
    // setting_for leaves the store's file unset, so it must be filled in before the report is
    // printed.
    setting.store.file = *file;
    return print_progress_report(program, request.format, setting, out, errors);
}

ReportSetting setting_for(const ReportRequest& request, TerminalHasColours has_colours,
                          std::FILE* out) {
    ReportSetting setting;
    // The clock is read once, so the 30 days and the streak are measured from the same moment.
    setting.now = console::system_local_time();
    setting.style = text_style_for(out, request.colour, has_colours);
    setting.scope = request.scope;
    setting.layout = request.layout;
    setting.keyboard_file = keyboard::system_keyboard_file;
    return setting;
}

}  // namespace progress
