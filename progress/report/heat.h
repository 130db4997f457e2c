// The shades of the report's keyboard pictures, from good to bad. The
// error map and the speed map draw on the same four, so that in both the
// worst shade is the one that stands out.
#pragma once

namespace progress {

// `not_typed`: no shade, a key without the figure.
enum class Heat { not_typed, good, fair, poor, bad };

}  // namespace progress
