// Starting, feeding and stopping a program in a pseudo-terminal.
#include "bench/pty_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <stdexcept>
#include <thread>

#include "bench/child_processes.h"

extern char** environ;

namespace bench {

namespace {

// How long stop() lets the program react to SIGTERM before SIGKILL follows. The wait polls every 2
// ms, so a stubborn program costs about 400 turns.
constexpr auto stop_grace = std::chrono::milliseconds(800);

// Our environment with the command's settings laid over it; LINES and
// COLUMNS would override the window size, so they go.
std::vector<std::string> child_environment(const Command& command) {
    // Keyed by name, so a later setting replaces an earlier one and the program never gets the
    // same name twice.
    std::map<std::string, std::string> settings;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        // An entry without '=' makes find() return npos, and substr() then takes the whole text as
        // its name.
        settings[text.substr(0, equals)] = text;
    }
    settings.erase("LINES");
    settings.erase("COLUMNS");
    // Laid on after the two names are erased, so a command that sets LINES or COLUMNS itself still
    // gets them through.
    for (const std::string& text : command.environment) {
        settings[text.substr(0, text.find('='))] = text;
    }
    std::vector<std::string> environment;
    for (auto& [name, text] : settings) {
        environment.push_back(text);
    }
    return environment;
}

// The pointers lead into the strings' own storage: `texts` must outlive the result and stay
// unchanged while it is in use. The closing null is how execve() finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) {
        result.push_back(text.data());
    }
    result.push_back(nullptr);
    return result;
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void exec_child(const char* directory, char** arguments, char** environment) {
    ::setpriority(PRIO_PROCESS, 0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::chdir(directory) != 0) {
        ::_exit(126);
    }
    ::execve(arguments[0], arguments, environment);
    ::_exit(127);
}

}  // namespace

PtyProcess::PtyProcess(const Command& command) {
    // Everything that allocates is built before the fork, since the child may call only
    // async-signal-safe functions.
    std::vector<std::string> arguments = command.arguments;
    std::vector<std::string> environment = child_environment(command);
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    const std::string directory = command.directory.string();
    winsize size{};
    size.ws_row = static_cast<unsigned short>(command.rows);
    size.ws_col = static_cast<unsigned short>(command.columns);
    // Taken before the fork, so times counted from spawned_at() include the fork and the exec.
    m_spawned_at = BenchClock::now();
    m_pid = ::forkpty(&m_fd, nullptr, nullptr, &size);
    if (m_pid < 0) {
        throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    }
    if (m_pid == 0) {
        exec_child(directory.c_str(), argv.data(), envp.data());
    }
    // Paired with forget_child() in reap(): the pid stays registered just as long as it has not
    // been reaped.
    register_child(m_pid);
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
}

PtyProcess::~PtyProcess() {
    // Before the close, because stop() still reads from the descriptor while the program ends.
    stop();
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

// Reads until the terminal has nothing more to give. EAGAIN and EINTR end the loop without marking
// a hang-up, so the caller may simply try again later.
std::size_t PtyProcess::read_some(std::string& into) {
    char buffer[65536];
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            total += static_cast<std::size_t>(n);
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            m_hung_up = true;  // EIO: the slave side has no process left
        }
        return total;
    }
}

// The descriptor does not block, so a full terminal gives EAGAIN and the rest is tried again after
// 0.1 ms. Another error drops what is left without a report.
void PtyProcess::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (errno == EAGAIN || errno == EINTR) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        } else {
            return;
        }
    }
}

// With WNOHANG, wait4() returns 0 while the child runs and m_reaped stays false. ECHILD means
// there is no such child left to wait for, so it ends the waiting too.
bool PtyProcess::reap(int options) {
    const pid_t pid = ::wait4(m_pid, &m_end.status, options, &m_end.usage);
    if (pid == m_pid || (pid < 0 && errno == ECHILD)) {
        m_reaped = true;
        forget_child(m_pid);
    }
    return m_reaped;
}

// The program's output is drained while it ends, so that it never waits
// on a full terminal.
ChildEnd PtyProcess::stop() {
    if (m_reaped || m_pid <= 0) {
        return m_end;
    }
    ::kill(m_pid, SIGTERM);
    std::string drained;
    const TimePoint give_up = BenchClock::now() + stop_grace;
    while (!reap(WNOHANG) && BenchClock::now() < give_up) {
        read_some(drained);
        drained.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!m_reaped) {
        ::kill(-m_pid, SIGKILL);
        ::kill(m_pid, SIGKILL);
        // Blocks until the child is gone; SIGKILL cannot be caught or ignored, so no grace is
        // needed here.
        reap(0);
    }
    return m_end;
}

}  // namespace bench
