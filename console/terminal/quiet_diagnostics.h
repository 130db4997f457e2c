// Keeps library diagnostics (the sound system's, the terminal library's)
// off the terminal while the screen is drawn: standard error goes to
// /dev/null meanwhile when it is the terminal, and comes back afterwards.
#pragma once

namespace console {

class QuietDiagnostics {
  public:
    QuietDiagnostics();
    ~QuietDiagnostics();
    QuietDiagnostics(const QuietDiagnostics&) = delete;
    QuietDiagnostics& operator=(const QuietDiagnostics&) = delete;

  private:
    int m_saved_fd = -1;  // the terminal's standard error, while it is away
};

}  // namespace console
