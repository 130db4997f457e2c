// The focus keys as text: the section that names the keys the next
// --adapt run will practise, with each one's error rate, speed and
// weakness (or one line saying why there are none); and the trend's rows
// of each focus key's first week against its last.
#pragma once

#include <string>

#include "progress/report/report_model.h"
#include "progress/report/text_pen.h"

namespace progress {

void write_focus_keys(std::string& out, const Report& report, const TextPen& pen);
void write_focus_trend(std::string& out, const Report& report, const TextPen& pen);

}  // namespace progress
