// The speed map as text: a second keyboard picture, each key shaded by its
// speed against the typical key's, its legend in characters per minute,
// and the five slowest keys with their speed and mean time.
#pragma once

#include <string>

#include "progress/report/report_model.h"
#include "progress/report/text_pen.h"

namespace progress {

void write_speed_map(std::string& out, const Report& report, const TextPen& pen);

}  // namespace progress
