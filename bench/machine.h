// The heading of the table: when and on what machine it was measured.
#pragma once

#include <string>

#include "bench/settings.h"

namespace bench {

std::string machine_heading(const Settings& settings, double seconds_taken);

}  // namespace bench
