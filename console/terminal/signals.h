// The signals the terminal back end answers, carried from their handlers to
// the program through a self-pipe, so that a wait in poll() wakes for them
// and the program acts on them between two of its own steps. Fatal signals
// (a crash) restore the terminal in the handler itself.
#pragma once

#include <termios.h>
#include <string>
#include <vector>

#include "console/files/descriptor.h"

namespace console {

// The signals that are relayed: SIGINT, SIGTERM, SIGHUP, SIGQUIT (stop the
// program), SIGTSTP (Ctrl-Z), SIGCONT and SIGWINCH. Only one relay exists at
// a time; it puts back the previous handlers when it goes.
class SignalRelay {
  public:
    SignalRelay();
    ~SignalRelay();
    SignalRelay(const SignalRelay&) = delete;
    SignalRelay& operator=(const SignalRelay&) = delete;

    // The end of the pipe to poll for signals.
    int fd() const { return m_read.get(); }

    // The signals that came since the last call, in the order they came.
    std::vector<int> take();

    // Stops the program as Ctrl-Z asks, and returns once it is continued.
    void stop_program();

  private:
    void install(int signal);

    Descriptor m_read;
    Descriptor m_write;
};

// Makes the fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGABRT) put the
// terminal modes of `input_fd` back to `saved` and write `reset` (leave the
// alternate screen, show the cursor, plain attributes) to `output_fd` before
// the program dies of them. Only async-signal-safe calls are made then.
void arm_crash_restore(int input_fd, int output_fd, const termios& saved, const std::string& reset);
void disarm_crash_restore();

// Ends the program with the default action of `signal`, so that its exit
// status tells which signal ended it. Returns only if the signal does not
// end the program.
void raise_with_default_action(int signal);

}  // namespace console
