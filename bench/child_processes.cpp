// The list of the benchmark's child processes. Each child leads a process
// group of its own (a program in its pseudo-terminal session, a load
// process), so a kill of the group also reaches anything it started.
#include "bench/child_processes.h"

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

namespace bench {

namespace {

// A fixed array of atomics, so the signal handler can read it safely.
constexpr std::size_t capacity = 256;
std::array<std::atomic<pid_t>, capacity> children{};
std::mutex registry_lock;

void kill_group(pid_t pid) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
}

extern "C" void on_signal(int signal) {
    for (auto& child : children) {
        const pid_t pid = child.load();
        if (pid > 0) {
            kill_group(pid);
        }
    }
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void register_child(pid_t pid) {
    const std::lock_guard guard(registry_lock);
    for (auto& child : children) {
        if (child.load() == 0) {
            child.store(pid);
            return;
        }
    }
}

void forget_child(pid_t pid) {
    const std::lock_guard guard(registry_lock);
    for (auto& child : children) {
        if (child.load() == pid) {
            child.store(0);
        }
    }
}

void kill_all_children() {
    const std::lock_guard guard(registry_lock);
    for (auto& child : children) {
        const pid_t pid = child.exchange(0);
        if (pid > 0) {
            kill_group(pid);
            ::waitpid(pid, nullptr, 0);
        }
    }
}

void kill_children_on_signals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, on_signal);
    }
}

}  // namespace bench
