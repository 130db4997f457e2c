// The table of figures: for each figure its samples' minimum, median, mean,
// 95th percentile and maximum beside its target, and whether it is met.
#pragma once

#include <ostream>

#include "bench/settings.h"
#include "bench/summary.h"

namespace bench {

void print_report(std::ostream& out, const Samples& samples, const Settings& settings);

// How many of the figures that have a target miss it.
int count_misses(const Samples& samples, const Settings& settings);

}  // namespace bench
