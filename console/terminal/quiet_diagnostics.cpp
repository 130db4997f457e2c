// Standard error sent away, and back.
#include "console/terminal/quiet_diagnostics.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

namespace console {

QuietDiagnostics::QuietDiagnostics(Quiet quiet) {
    if (quiet == Quiet::on_the_terminal && !::isatty(STDERR_FILENO)) {
        return;
    }
    const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_fd < 0) {
        return;
    }
    // Text already buffered belongs to the old destination, so it goes out before the switch.
    std::fflush(stderr);
    // The copy takes a descriptor from 3 up, never a standard number that happens to be closed.
    // Standard error is replaced only if this copy exists.
    m_saved_fd = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (m_saved_fd >= 0) {
        ::dup2(null_fd, STDERR_FILENO);
    }
    ::close(null_fd);
}

QuietDiagnostics::~QuietDiagnostics() {
    if (m_saved_fd < 0) {
        return;
    }
    std::fflush(stderr);
    ::dup2(m_saved_fd, STDERR_FILENO);
    ::close(m_saved_fd);
}

}  // namespace console
