// The terminal in screen mode: the program's terminal set up with the
// modes the programs need (no echo, keys one at a time, no flow control,
// Enter read as CR, Ctrl-C, Ctrl-Z and Ctrl-\ still signals), its terminfo
// entry loaded, and the window taken by the terminal output, which is the
// one writer to the terminal; the terminal is put back as it was when the
// session ends. The back end reads the keys itself.
#pragma once

#include <termios.h>

#include "console/cp437.h"
#include "console/terminal/terminal_output.h"

namespace console {

class TerminalSession {
  public:
    // Throws std::runtime_error when the terminal cannot be used.
    TerminalSession();
    ~TerminalSession() { end(); }
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Puts the terminal back: shell modes, normal screen, cursor shown.
    // Nothing is drawn afterwards.
    void end();

    // Puts the terminal back for a while (Ctrl-Z), and takes it again in
    // the size its window has then.
    void step_out();
    void step_in();

    // Takes the size the terminal window has now.
    void fit_to_window();

    Charset charset() const { return m_charset; }
    int input_fd() const;
    TerminalOutput& output() { return m_output; }

  private:
    Charset m_charset;
    termios m_saved{};
    termios m_program{};
    TerminalOutput m_output;
    bool m_active = false;
};

}  // namespace console
