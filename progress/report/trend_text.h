// The streak and the trend as text: days in a row and the practice time of
// today and this week; then a row per week (or day) of the whole history
// with its practice time, median speed as a bar and accuracy on a strip.
#pragma once

#include <string>

#include "progress/report/report_model.h"
#include "progress/report/text_pen.h"

namespace progress {

void write_streak(std::string& out, const Report& report);
void write_trend(std::string& out, const Report& report, const TextPen& pen);

}  // namespace progress
