// What the kernel counts for a running program, read from /proc: the CPU
// time of all its threads (to the nanosecond, from schedstat), their
// voluntary context switches (each one a sleep, so a wakeup), the resident
// set and whether a sound device is open.
#pragma once

#include <sys/types.h>
#include <cstdint>
#include <map>

namespace bench {

struct ThreadCounts {
    std::uint64_t cpu_nanoseconds = 0;
    std::uint64_t voluntary_switches = 0;
};

struct ProcessSample {
    std::map<pid_t, ThreadCounts> by_thread;
    std::uint64_t main_thread_cpu_nanoseconds = 0;
    std::uint64_t main_thread_voluntary_switches = 0;
    int threads = 0;
};

// Sums over every thread of the process; zeros when it has gone.
ProcessSample sample_process(pid_t pid);

// What the threads counted between two samples of one process. A thread
// that started in between counts from zero; one that ended in between is
// left out, since its counters went with it (adding up totals instead would
// then go backwards).
ThreadCounts counted_since(const ProcessSample& before, const ProcessSample& after);

// VmHWM in kilobytes, or 0 when it cannot be read.
long peak_resident_kilobytes(pid_t pid);
// VmRSS, the resident set now, in kilobytes, or 0.
long resident_kilobytes(pid_t pid);

// Whether the process has a sound device open: a descriptor of ALSA's
// devices or a socket (to the sound server).
bool holds_sound_device(pid_t pid);

}  // namespace bench
