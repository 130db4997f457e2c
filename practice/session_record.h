// The record of a practice session. Every key compared with a practice
// line is tallied in memory as it comes; the session is recorded once,
// when the closing screen first comes, with the figures of the panel; and
// at every Enter the lines finished so far are left with the console, to
// be recorded should a signal end the program before the closing screen.
#pragma once

#include "console/console.h"
#include "practice/program_values.h"
#include "progress/progress_record.h"

namespace practice {

// Counts one compared key: `expected` is the character of the line at the
// typing position, 0 past the end of the line, where nothing was due. A key
// typed right keeps its time to type, the time since the keystroke before
// it (none: a time too short to keep).
void tally_key(progress::KeyTally& tally, char expected, char typed,
               std::chrono::steady_clock::duration time_to_type = {});

// At every Enter, after the statistics update: the session as it stands,
// for the end by a signal.
void keep_for_interruption(console::Console& console, const ProgramValues& values);

// On the closing screen: records the session the first time the screen is
// drawn (ESC draws it again). A session without a keystroke (ESC at the
// go-on prompt, or before the first key) is not recorded: it has nothing
// to show.
void record_session(console::Console& console, ProgramValues& values);

}  // namespace practice
