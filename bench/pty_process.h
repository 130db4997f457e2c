// A program running in a pseudo-terminal of its own: started with forkpty()
// at a fixed window size, read and written through the master side, and
// stopped with its whole process group when the benchmark is done with it.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_clock.h"

namespace bench {

struct Command {
    std::vector<std::string> arguments;  // the program, then its arguments
    std::filesystem::path directory;
    std::vector<std::string> environment;  // NAME=value settings over ours
    int rows = 25;
    int columns = 80;
};

// How the child ended: its wait status and resource use from wait4().
struct ChildEnd {
    int status = 0;
    rusage usage{};
};

class PtyProcess {
  public:
    explicit PtyProcess(const Command& command);
    ~PtyProcess();
    PtyProcess(const PtyProcess&) = delete;
    PtyProcess& operator=(const PtyProcess&) = delete;

    pid_t pid() const { return m_pid; }
    int fd() const { return m_fd; }
    TimePoint spawned_at() const { return m_spawned_at; }
    bool hung_up() const { return m_hung_up; }

    // Appends what waits on the master side without waiting; returns the
    // number of bytes read.
    std::size_t read_some(std::string& into);
    void write(std::string_view bytes);
    // Asks the program to end (SIGTERM), kills its group if it has not
    // ended after a moment, and reaps it. Later calls return the same.
    ChildEnd stop();

  private:
    bool reap(int options);

    pid_t m_pid = -1;
    int m_fd = -1;
    TimePoint m_spawned_at{};
    bool m_hung_up = false;
    bool m_reaped = false;
    ChildEnd m_end{};
};

}  // namespace bench
