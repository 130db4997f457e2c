// Every process the benchmark starts is kept in one list, so that none is
// left behind: the list is killed when the benchmark ends, however it ends
// (its own end, an exception, Ctrl-C or a terminating signal).
#pragma once

#include <sys/types.h>

namespace bench {

void register_child(pid_t pid);
void forget_child(pid_t pid);
// Kills every registered process group and reaps what it can.
void kill_all_children();
// Makes SIGINT, SIGTERM and SIGHUP kill the children before the benchmark
// dies of them.
void kill_children_on_signals();

}  // namespace bench
