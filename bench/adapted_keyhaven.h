// keyhaven started with --adapt over a record of the benchmark's own in
// which `e` is weak, so that its practice lines are chosen for a focus
// key, beside keyhaven started without it.
#pragma once

#include "bench/pty_process.h"
#include "bench/settings.h"

namespace bench {

// keyhaven --adapt, recording into a state folder of its own (under the
// benchmark's), whose record was made once, on the first call, by keyhaven
// itself: the delivered lines typed with `r` for every `e`.
Command adapted_keyhaven_command(const Settings& settings);

}  // namespace bench
