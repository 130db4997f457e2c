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

namespace console {

namespace {

// A terminfo string without its padding ("$<5>"), which only a terminal
// library knows how to send; "" when the terminal has no such string.
std::string terminfo_string(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return {};
    }
    std::string text;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<' && std::strchr(p, '>') != nullptr) {
            p = std::strchr(p, '>');
        } else {
            text.push_back(*p);
        }
    }
    return text;
}

// What a crash sends to the terminal: normal screen, keypad off, cursor
// shown, plain attributes.
std::string crash_reset_text() {
    return terminfo_string("rmcup") + terminfo_string("rmkx") + terminfo_string("cnorm") +
           terminfo_string("sgr0");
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
        // The normal colours, light grey on black, are drawn in pair 0 as
        // the terminal's own colours: the cells in them (most of every
        // screen) need no colour change, and an update that ends in them no
        // reset. assume_default_colors(COLOR_WHITE, COLOR_BLACK) was tried:
        // ncurses then ends an update in any other pair with a reset, the
        // terminal's colours and light grey on black again (24 bytes).
        use_default_colors();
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
