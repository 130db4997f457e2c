// The teacher's report as text: a heading, a table of one row per student
// and the class's medians at its foot, a key to the columns, and the count
// of the files that could not be read. Logins and the folder are shown
// with a "?" for any character that is a control character, no UTF-8, or
// (in an ASCII locale) not ASCII, so that no file name a student chose
// reaches the terminal as a control byte.
#pragma once

#include <string>

#include "progress/report/class_report_model.h"
#include "progress/report/report_text.h"

namespace progress {

std::string render_class_text(const ClassReport& report, TextStyle style);

// `text` as the report shows it (see above).
std::string shown_text(std::string_view text, console::Charset charset);

}  // namespace progress
