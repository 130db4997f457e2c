// Keeping a record from a screen of either program. Each is kept where the
// program waits for a key anyway: what was drawn is shown first, so that a
// slow database never holds back the screen, and the write is waited for as
// a file operation, so that the stop signals still end the program while a
// locked or hung file keeps it waiting. A record that cannot be kept never
// disturbs the program: the log counts it for the end of the run.
#pragma once

#include "console/console.h"
#include "progress/progress_log.h"

namespace progress {

void record(console::Console& console, ProgressLog& log, const RaceRecord& race);
void record(console::Console& console, ProgressLog& log, const SessionRecord& session);

}  // namespace progress
