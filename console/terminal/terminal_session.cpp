// Starting and ending ncurses on the program's terminal.
#include "console/terminal/curses_session.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "console/terminal/curses_api.h"
#include "console/terminal/signals.h"
#include "console/terminal/terminal_output.h"

namespace console {

namespace {


// What a crash sends to the terminal: normal screen, keypad off, cursor
// shown, plain attributes.
std::string crash_reset_text() {
    return terminfo_string("rmcup") + terminfo_string("rmkx") + terminfo_string("cnorm") +
           terminfo_string("sgr0");
}

// A terminal that cannot place its cursor or clear its screen (TERM=dumb)
// would show nothing after the first line: it is refused like a terminal
// type that terminfo does not know.
bool draws_full_screen() {
    return !terminfo_string("cup").empty() && !terminfo_string("clear").empty();
}

Charset locale_charset() {
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? Charset::utf8 : Charset::ascii;
}

// Ctrl-S and Ctrl-Q reach the programs as keys instead of stopping and
// starting the output.
void keys_without_flow_control() {
    termios modes{};
    if (::tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    }
    def_prog_mode();
}

// Keys one at a time without echo; Ctrl-C, Ctrl-Z and Ctrl-\ stay signals.
// Enter reads as CR, Ctrl-J as LF. ncurses reads no key: the back end
// reads the terminal's bytes itself, after poll(), and decodes them. The
// keypad mode is still set, as the terminal's key strings in terminfo are
// those it sends in that mode; nothing asks for mouse reports or for
// bracketed paste.
void set_modes() {
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // ncurses would poll the terminal for typeahead before every update, to
    // put the update off while keys wait; the programs read every key before
    // they draw again anyway, so that is one system call per update for nothing.
    typeahead(-1);
    if (has_colors()) {
        start_color();
        // The normal colours, light grey on black, are pair 0, the colours
        // ncurses leaves the terminal in after every update; they are sent
        // as colours 7 and 0 like every other pair, never as the terminal's
        // own colours, so that a terminal with a light theme shows the
        // screen as the PC did. A cell in them then needs no colour change
        // after an update; an update that ends in another pair ends in a
        // reset and colours 7 and 0 again.
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    }
    keys_without_flow_control();
}

}  // namespace

CursesSession::CursesSession() : m_charset(locale_charset()) {
    ::tcgetattr(STDIN_FILENO, &m_saved);
    const int output_fd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    m_output = output_fd >= 0 ? ::fdopen(output_fd, "w") : nullptr;
    if (m_output == nullptr) {
        throw std::runtime_error(std::string("cannot write to the terminal: ") +
                                 std::strerror(errno));
    }
    m_screen = newterm(nullptr, m_output, stdin);
    if (m_screen != nullptr && !draws_full_screen()) {
        endwin();
        delscreen(m_screen);
        m_screen = nullptr;
    }
    if (m_screen == nullptr) {
        std::fclose(m_output);
        const char* type = std::getenv("TERM");
        throw std::runtime_error(std::string("cannot use the terminal type \"") +
                                 (type ? type : "") + "\"");
    }
    set_term(m_screen);
    arm_crash_restore(STDIN_FILENO, output_fd, m_saved, crash_reset_text());
    set_modes();
}

void CursesSession::end() {
    if (m_screen == nullptr) {
        return;
    }
    disarm_crash_restore();
    endwin();
    delscreen(m_screen);
    m_screen = nullptr;
    std::fclose(m_output);
    m_output = nullptr;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &m_saved);
}

void CursesSession::step_out() {
    endwin();
}

// ncurses gives the terminal back with the keypad mode off, and would set it
// again only in a read of its own.
void CursesSession::step_in() {
    keypad(stdscr, TRUE);
}

void CursesSession::fit_to_window() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resizeterm(size.ws_row, size.ws_col);
    }
}

int CursesSession::input_fd() const {
    return STDIN_FILENO;
}

}  // namespace console
