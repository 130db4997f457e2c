// The error stop: a failure the programs do not handle themselves ends the
// run with a line end, the message, a location and a line end.
#pragma once

#include <stdexcept>
#include <string>

namespace console {

class ErrorStop : public std::runtime_error {
  public:
    ErrorStop(const std::string& message, std::string location = {})
        : std::runtime_error(message), m_location(std::move(location)) {}

    const std::string& location() const { return m_location; }

    // What the user reads: "File not found in top ten table".
    std::string report() const {
        return m_location.empty() ? what() : std::string(what()) + " in " + m_location;
    }

  private:
    std::string m_location;
};

// Thrown once a program has ended in order after a failure it told on its
// own screen (keyhaven without its practice file): the screen stays as at
// a program end, but the exit status tells of the failure. `note`, when
// not empty, says more, after the terminal is back.
class ProgramFailed : public std::runtime_error {
  public:
    explicit ProgramFailed(const std::string& note) : std::runtime_error(note) {}
};

// Thrown when the terminal has gone away (hang-up, end of input) or a
// signal asks the program to stop; the program then ends at once.
class ProgramInterrupted : public std::runtime_error {
  public:
    explicit ProgramInterrupted(int signal_number)
        : std::runtime_error("interrupted"), m_signal(signal_number) {}
    int signal_number() const { return m_signal; }

  private:
    int m_signal;
};

}  // namespace console
