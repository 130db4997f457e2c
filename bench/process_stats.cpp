// Reading a process's CPU time, wakeups, memory and sound device from /proc.
#include "bench/process_stats.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

namespace {

// The first field of schedstat: time spent on a CPU, in nanoseconds.
std::uint64_t thread_cpu(const std::filesystem::path& task) {
    // A thread that ended after the folder was listed has no file to open; the read then fails and
    // the count stays 0.
    std::ifstream in(task / "schedstat");
    std::uint64_t nanoseconds = 0;
    in >> nanoseconds;
    return nanoseconds;
}

// A "Name:   value" field of a status file; 0 when it is missing.
long status_field(const std::filesystem::path& status, const std::string& name) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        // The match must start the line, so "voluntary_ctxt_switches" does not pick up the
        // "nonvoluntary_ctxt_switches" line.
        if (line.rfind(name + ":", 0) == 0) {
            // stol skips the blanks after the colon and stops before a unit: "VmRSS:   5120 kB"
            // gives 5120.
            return std::stol(line.substr(name.size() + 1));
        }
    }
    return 0;
}

}  // namespace

ProcessSample sample_process(pid_t pid) {
    ProcessSample sample;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    // With the error code, a folder that cannot be opened gives an empty loop, so a process
    // already gone yields a sample of no threads.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        const std::uint64_t cpu = thread_cpu(task.path());
        const auto switches = static_cast<std::uint64_t>(
            status_field(task.path() / "status", "voluntary_ctxt_switches"));
        const auto tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
        sample.by_thread[tid] = ThreadCounts{cpu, switches};
        // On Linux the main thread's id is the process id.
        if (task.path().filename() == std::to_string(pid)) {
            sample.main_thread_cpu_nanoseconds = cpu;
            sample.main_thread_voluntary_switches = switches;
        }
        ++sample.threads;
    }
    return sample;
}

// Pairs the threads by id and sums their growth. A thread started between the samples counts from
// zero; one that ended before the second adds nothing.
ThreadCounts counted_since(const ProcessSample& before, const ProcessSample& after) {
    ThreadCounts counted;
    for (const auto& [tid, now] : after.by_thread) {
        const auto earlier = before.by_thread.find(tid);
        const ThreadCounts then =
            earlier == before.by_thread.end() ? ThreadCounts{} : earlier->second;
        // The min keeps the unsigned difference from wrapping when a count went down, as with a
        // reused id or a failed read: 500 then 300 adds 0, 300 then 500 adds 200.
        counted.cpu_nanoseconds +=
            now.cpu_nanoseconds - std::min(then.cpu_nanoseconds, now.cpu_nanoseconds);
        counted.voluntary_switches +=
            now.voluntary_switches - std::min(then.voluntary_switches, now.voluntary_switches);
    }
    return counted;
}

// The kernel's high-water mark, so memory since given back still counts; 0 when the status file
// cannot be read.
long peak_resident_kilobytes(pid_t pid) {
    return status_field("/proc/" + std::to_string(pid) + "/status", "VmHWM");
}

long resident_kilobytes(pid_t pid) {
    return status_field("/proc/" + std::to_string(pid) + "/status", "VmRSS");
}

// ALSA's hardware devices, or a socket: the programs hold no socket but
// the sound server's.
bool holds_sound_device(pid_t pid) {
    std::error_code error;
    const std::filesystem::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& descriptor : std::filesystem::directory_iterator(descriptors, error)) {
        std::error_code unreadable;
        // A descriptor closed meanwhile gives an empty target, which matches neither prefix.
        const std::string target = std::filesystem::read_symlink(descriptor, unreadable).string();
        if (target.starts_with("socket:") || target.starts_with("/dev/snd/")) {
            return true;
        }
    }
    return false;
}

}  // namespace bench
