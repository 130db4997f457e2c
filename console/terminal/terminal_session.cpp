// Setting the program's terminal up and putting it back.
#include "console/terminal/terminal_session.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

#include "console/terminal/signals.h"
#include "console/terminal/terminfo.h"

namespace console {

namespace {

Charset locale_charset() {
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? Charset::utf8 : Charset::ascii;
}

termios modes_of(int fd) {
    termios modes{};
    ::tcgetattr(fd, &modes);
    return modes;
}

// Keys one at a time (at least one byte a read, no timer) without echo;
// Ctrl-C, Ctrl-Z and Ctrl-\ stay signals, and keys typed before one of
// them are not thrown away. Enter reads as CR and Ctrl-J as LF, and no
// line end is changed on the way out. Ctrl-S and Ctrl-Q reach the programs
// as keys instead of stopping and starting the output. The back end reads
// the terminal's bytes itself, after poll(), and decodes them.
termios program_modes(termios modes) {
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL);
    modes.c_lflag |= ISIG | NOFLSH;
    modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF);
    modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

// Once what was written has gone out, so that it is read in the modes it
// was written for.
void set_modes(int fd, const termios& modes) {
    while (::tcsetattr(fd, TCSADRAIN, &modes) != 0 && errno == EINTR) {
    }
}

// Loading the entry reads the window's size the way every terminfo
// program does: from the terminal, unless LINES or COLUMNS say otherwise,
// and the entry's own numbers where neither tells. The entry's numbers of
// lines and columns are then that size.
WindowSize size_of_terminal(int fd) {
    load_terminal_entry(fd);
    return {terminfo_number("lines"), terminfo_number("cols")};
}

}  // namespace

TerminalSession::TerminalSession()
    : m_charset(locale_charset()),
      m_saved(modes_of(STDIN_FILENO)),
      m_program(program_modes(m_saved)),
      m_output(STDOUT_FILENO, size_of_terminal(STDOUT_FILENO)) {
    arm_crash_restore(STDIN_FILENO, STDOUT_FILENO, m_saved, m_output.crash_reset());
    set_modes(STDIN_FILENO, m_program);
    m_output.take();
    m_active = true;
}

void TerminalSession::end() {
    if (!std::exchange(m_active, false)) {
        return;
    }
    disarm_crash_restore();
    m_output.give_back(Leaving::for_good);
    set_modes(STDIN_FILENO, m_saved);
}

void TerminalSession::step_out() {
    m_output.give_back(Leaving::for_a_while);
    set_modes(STDIN_FILENO, m_saved);
}

void TerminalSession::step_in() {
    set_modes(STDIN_FILENO, m_program);
    fit_to_window();
    m_output.take();
}

void TerminalSession::fit_to_window() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        m_output.resize({size.ws_row, size.ws_col});
    }
}

int TerminalSession::input_fd() const {
    return STDIN_FILENO;
}

}  // namespace console
