// The terminal in screen mode: ncurses started on the program's terminal
// with the modes the programs need (no echo, keys one at a time, the keypad
// sending its key strings), and the terminal put back as it was when the
// session ends. ncurses draws; it reads no keys.
#pragma once

#include <termios.h>
#include <cstdio>

#include "console/cp437.h"

struct screen;  // ncurses' SCREEN, kept out of the headers of the back end

namespace console {

class CursesSession {
  public:
    // Throws std::runtime_error when the terminal cannot be used.
    CursesSession();
    ~CursesSession() { end(); }
    CursesSession(const CursesSession&) = delete;
    CursesSession& operator=(const CursesSession&) = delete;

    // Puts the terminal back: shell modes, normal screen, cursor shown.
    // Nothing is drawn afterwards.
    void end();

    // Puts the terminal back for a while (Ctrl-Z); the next refresh takes
    // it again, and step_in() sets the keypad mode once more.
    void step_out();
    void step_in();

    // Takes the size the terminal window has now.
    void fit_to_window();

    Charset charset() const { return m_charset; }
    int input_fd() const;
    // The terminal the screen is drawn on.
    int output_fd() const { return ::fileno(m_output); }

  private:
    ::screen* m_screen = nullptr;
    std::FILE* m_output = nullptr;
    termios m_saved{};
    Charset m_charset = Charset::ascii;
};

}  // namespace console
