// What the kernel counts for a running program, read from /proc: the CPU
// time of all its threads (to the nanosecond, from schedstat), their
// voluntary context switches (each one a sleep, so a wakeup) and the peak
// resident set.
#pragma once

#include <sys/types.h>
#include <cstdint>

namespace bench {

struct ProcessSample {
    std::uint64_t cpu_nanoseconds = 0;
    std::uint64_t main_thread_cpu_nanoseconds = 0;
    std::uint64_t voluntary_switches = 0;
    std::uint64_t main_thread_voluntary_switches = 0;
    int threads = 0;
};

// Sums over every thread of the process; zeros when it has gone.
ProcessSample sample_process(pid_t pid);

// VmHWM in kilobytes, or 0 when it cannot be read.
long peak_resident_kilobytes(pid_t pid);

}  // namespace bench
