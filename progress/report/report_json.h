// The report as JSON for other tools: the same figures as the text, with
// characters as their Unicode text and their code-page-437 code.
#pragma once

#include <string>

#include "progress/report/report_model.h"

namespace progress {

std::string render_json(const Report& report);

}  // namespace progress
