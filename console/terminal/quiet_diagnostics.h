// Keeps library diagnostics (the sound system's, the terminal library's)
// off the terminal: standard error goes to /dev/null meanwhile and comes
// back afterwards.
#pragma once

namespace console {

// When standard error is sent away: only while it is the terminal (for the
// whole time the screen is drawn: a file or a pipe shows nothing on the
// screen and keeps what is written there), or in any case (while the sound
// device opens and closes, whose complaints nobody needs).
enum class Quiet { on_the_terminal, always };

class QuietDiagnostics {
  public:
    explicit QuietDiagnostics(Quiet quiet);
    ~QuietDiagnostics();
    QuietDiagnostics(const QuietDiagnostics&) = delete;
    QuietDiagnostics& operator=(const QuietDiagnostics&) = delete;

  private:
    int m_saved_fd = -1;  // standard error, while it is away
};

}  // namespace console
