// What a program costs while it waits: its CPU time as a share of one core
// and its wakeups per second (voluntary context switches of all its
// threads) over a window in which nobody types.
#pragma once

#include <string>

#include "bench/session.h"
#include "bench/summary.h"

namespace bench {

struct IdleCost {
    double cpu_percent = 0;
    double wakeups_per_second = 0;
    double main_thread_cpu_percent = 0;
    double main_thread_wakeups_per_second = 0;
};

// When a window opens: once the sound device has closed (after the grace
// the speaker keeps it open for), so that a device closing is not counted
// as the wait's cost; or at once, in a race, whose sound is its own cost.
enum class Opening { after_the_sound, at_once };

// Reads the program's output meanwhile, as a terminal would.
IdleCost measure_idle(Session& session, Duration length, Opening opening);

// Measures and files the figures as `<figure>.cpu` and `<figure>.wakeups`,
// and the main thread's share as `<figure>.main_cpu` and `<figure>.main_wakeups`.
void record_idle(Session& session, Duration length, Samples& samples, const std::string& figure,
                 Opening opening = Opening::after_the_sound);

// Reads the output until the program has no sound device open; false when
// it still has one after `limit`.
bool await_sound_device_closed(Session& session, Duration limit);

// Files the program's resident set now, in megabytes, as `<figure>`.
void record_resident(Session& session, Samples& samples, const std::string& figure);

// Which peak: over the whole session, its end included (a record written
// when the program is stopped), or until the stop.
enum class Peak { whole_session, before_the_stop };

// Files the program's peak resident set in megabytes as `<figure>` and
// stops it.
void record_memory_and_stop(Session& session, Samples& samples, const std::string& figure,
                            Peak peak = Peak::whole_session);

}  // namespace bench
