// The teacher's report as JSON, for a school's own tools: the class
// folder, the week, one object per student with the same figures as the
// text (null for a figure that is missing, the focus keys included), the
// medians and the count of the files that could not be read.
#pragma once

#include <string>

#include "progress/report/class_report_model.h"

namespace progress {

std::string render_class_json(const ClassReport& report);

}  // namespace progress
