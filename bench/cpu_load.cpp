// Load processes: forked children that spin until they are killed.
#include "bench/cpu_load.h"

#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <thread>

#include "bench/child_processes.h"

namespace bench {

namespace {

[[noreturn]] void spin() {
    ::setpgid(0, 0);
    ::setpriority(PRIO_PROCESS, 0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Volatile keeps every addition a real memory access; a loop without effects could be
    // optimised away.
    volatile unsigned long counter = 0;
    for (;;) {
        counter = counter + 1;
    }
}

}  // namespace

CpuLoad::CpuLoad(int processes) {
    for (int i = 0; i < processes; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            spin();
        }
        // The group is set here as well as in the child, so it exists before register_child
        // whichever runs first; kills go to the group.
        if (pid > 0) {
            ::setpgid(pid, pid);
            register_child(pid);
            m_processes.push_back(pid);
        }
    }
    // Let the scheduler spread the load before anything is measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

CpuLoad::~CpuLoad() {
    for (const pid_t pid : m_processes) {
        ::kill(pid, SIGKILL);
    }
    // Reaping starts once every process has been sent its kill, so none spins on meanwhile.
    for (const pid_t pid : m_processes) {
        ::waitpid(pid, nullptr, 0);
        forget_child(pid);
    }
}

namespace {

// Kept per thread because the scheduling call below changes the calling thread alone.
thread_local bool before_the_load = false;

}  // namespace

bool put_this_thread_before_the_load() {
    sched_param parameter{};
    parameter.sched_priority = 1;
    before_the_load = ::sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &parameter) == 0;
    return before_the_load;
}

bool this_thread_is_before_the_load() {
    return before_the_load;
}

int core_count() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Counts the affinity mask, not the machine: bound to 4 of 16 cores, this gives 4.
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return CPU_COUNT(&allowed);
    }
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace bench
