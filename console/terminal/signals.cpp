// Signal handlers of the terminal back end.
#include "console/terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace console {

namespace {

constexpr std::array relayed_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
// These are not relayed: returning from a handler for a real fault would run the faulting
// instruction again.
constexpr std::array crash_signals{SIGSEGV, SIGBUS, SIGFPE, SIGABRT};

volatile int relay_write_fd = -1;
// Indexed by signal number; the relay's destructor puts these actions back.
struct sigaction previous_actions[NSIG];

// What the crash handler needs, prepared while nothing is wrong.
struct CrashRestore {
    // The crash handler reads the other fields only while this is 1.
    volatile sig_atomic_t armed = 0;
    int input_fd = -1;
    int output_fd = -1;
    termios saved{};
    std::array<char, 256> reset{};
    std::size_t reset_length = 0;
};
CrashRestore crash_restore;

// Runs in the middle of arbitrary code, so it only writes the signal number as one byte for take()
// to read later. errno is kept because the interrupted code may be about to check it.
void relay_signal(int signal) {
    const int saved_errno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(relay_write_fd, &byte, 1);
    errno = saved_errno;
}

// The handler runs with the default action already back (SA_RESETHAND) and
// the signal not blocked (SA_NODEFER), so raising it again ends the program.
void restore_on_crash(int signal) {
    if (crash_restore.armed) {
        ::tcsetattr(crash_restore.input_fd, TCSANOW, &crash_restore.saved);
        [[maybe_unused]] const auto written = ::write(
            crash_restore.output_fd, crash_restore.reset.data(), crash_restore.reset_length);
    }
    ::raise(signal);
}

void set_handler(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, previous);
}

// With both ends non-blocking, take() stops at an empty pipe instead of waiting, and a handler
// that meets a full pipe loses its byte instead of hanging.
void make_pipe(int fds[2]) {
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error(std::string("cannot create the signal pipe: ") +
                                 std::strerror(errno));
    }
}

}  // namespace

SignalRelay::SignalRelay() {
    int fds[2];
    make_pipe(fds);
    m_read.reset(fds[0]);
    m_write.reset(fds[1]);
    // Set before the first handler goes in, so that no relayed signal finds -1 here.
    relay_write_fd = fds[1];
    for (const int signal : relayed_signals) {
        install(signal);
    }
    for (const int signal : crash_signals) {
        set_handler(signal, restore_on_crash, SA_RESETHAND | SA_NODEFER, &previous_actions[signal]);
    }
}

SignalRelay::~SignalRelay() {
    for (const int signal : relayed_signals) {
        ::sigaction(signal, &previous_actions[signal], nullptr);
    }
    for (const int signal : crash_signals) {
        ::sigaction(signal, &previous_actions[signal], nullptr);
    }
    relay_write_fd = -1;
}

// A signal that was ignored when the program started (as a shell without
// job control ignores Ctrl-C for background programs) stays ignored.
void SignalRelay::install(int signal) {
    // Installing the handler is also what yields the previous action, so the check for an ignored
    // signal can only follow it.
    set_handler(signal, relay_signal, SA_RESTART, &previous_actions[signal]);
    if (previous_actions[signal].sa_handler == SIG_IGN) {
        ::sigaction(signal, &previous_actions[signal], nullptr);
    }
}

// Signals come back in the order written, repeats included. With 70 bytes waiting, the reads give
// 64, then 6, then fail on the empty pipe, which ends the loop.
std::vector<int> SignalRelay::take() {
    std::vector<int> signals;
    std::array<unsigned char, 64> bytes{};
    ssize_t count = 0;
    while ((count = ::read(m_read.get(), bytes.data(), bytes.size())) > 0) {
        signals.insert(signals.end(), bytes.begin(), bytes.begin() + count);
    }
    return signals;
}

// The raise returns once the program is continued; only then is the relay handler put back. The
// null keeps the action saved for the destructor from being overwritten.
void SignalRelay::stop_program() {
    raise_with_default_action(SIGTSTP);
    set_handler(SIGTSTP, relay_signal, SA_RESTART, nullptr);
}

void arm_crash_restore(int input_fd, int output_fd, const termios& saved,
                       const std::string& reset) {
    // Off while the fields change, so that a crash halfway through does not use a mixed set.
    crash_restore.armed = 0;
    crash_restore.input_fd = input_fd;
    crash_restore.output_fd = output_fd;
    crash_restore.saved = saved;
    // A reset string longer than the array is cut: of 300 bytes, 256 are kept.
    crash_restore.reset_length = std::min(reset.size(), crash_restore.reset.size());
    std::memcpy(crash_restore.reset.data(), reset.data(), crash_restore.reset_length);
    crash_restore.armed = 1;
}

void disarm_crash_restore() {
    crash_restore.armed = 0;
}

// A blocked signal would only stay pending, so it is unblocked before the raise. With SIGINT the
// program ends here; with SIGTSTP the call returns after SIGCONT.
void raise_with_default_action(int signal) {
    set_handler(signal, SIG_DFL, 0, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    ::sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(signal);
}

}  // namespace console
