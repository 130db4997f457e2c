// A machine with every core busy: one process per core spinning at the
// usual priority (nice 0), for as long as the load object lives.
#pragma once

#include <sys/types.h>
#include <vector>

namespace bench {

class CpuLoad {
  public:
    explicit CpuLoad(int processes);
    ~CpuLoad();
    CpuLoad(const CpuLoad&) = delete;
    CpuLoad& operator=(const CpuLoad&) = delete;

  private:
    std::vector<pid_t> m_processes;
};

// Lets the calling thread of the benchmark run before the load (FIFO
// real-time priority, not passed on to the programs it starts), so that
// what it measures under load is the programs' delay, not its own. Such a
// thread never spins. False when the system does not allow it.
bool put_this_thread_before_the_load();
bool this_thread_is_before_the_load();

// The cores the benchmark may load (those this process may run on).
int core_count();

}  // namespace bench
