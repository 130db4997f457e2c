// The chart of the latest records as text: a row per race or session with
// its speed as a bar and its accuracy on a strip, on scales that short
// records and outliers do not set; then the bests and the latest record.
#pragma once

#include <string>

#include "progress/report/report_model.h"
#include "progress/report/text_pen.h"

namespace progress {

void write_chart(std::string& out, const Report& report, const TextPen& pen);

}  // namespace progress
