// The console services on the real terminal.
#include "console/terminal/terminal_backend.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <algorithm>
#include <csignal>
#include <ctime>

#include "console/error_stop.h"
#include "console/keys.h"
#include "console/terminal/curses_api.h"
#include "console/terminal/drive_directories.h"
#include "console/terminal/file_worker.h"
#include "console/terminal/key_decoder.h"

namespace console {

namespace {

// A terminal that reads as ready again and again without giving a byte has
// gone away, even where poll() does not report the hang-up.
constexpr int empty_reads_of_a_closed_terminal = 3;

// ppoll()'s timeout for a deadline; nullopt waits as long as it takes.
std::optional<timespec> timeout_until(SteadyTime deadline) {
    if (deadline == SteadyTime::max()) {
        return std::nullopt;
    }
    const SteadyTime now = SteadyClock::now();
    if (deadline <= now) {
        return timespec{0, 0};
    }
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now).count();
    constexpr long long per_second = 1'000'000'000;
    return timespec{static_cast<time_t>(left / per_second), static_cast<long>(left % per_second)};
}

void ring_bell() {
    ::beep();
}

}  // namespace

TerminalBackend::TerminalBackend(std::string program_name, Sound sound)
    : m_program_name(std::move(program_name)),
      m_painter(m_curses.charset(), m_curses.output_fd()),
      m_speaker(speaker_for(sound, ring_bell)) {}

void TerminalBackend::present(const Screen& screen) {
    settle();
    m_painter.paint(screen);
    settle();
}

// Acts on the signals that came in and waits here while the window is too
// small for the screen, so the program goes on only once it can be seen.
void TerminalBackend::settle() {
    take_signals();
    while (m_repaint || !m_painter.fits()) {
        m_repaint = false;
        if (!m_painter.repaint()) {  // the message asking for a larger window is shown
            wait_until(SteadyTime::max(), Wake::on_signal);
            take_signals();
        }
    }
}

// The signal pipe is read only when a wait saw it readable: every wait
// watches it, and a signal that comes between waits leaves its byte there
// for the next one, which then returns at once.
void TerminalBackend::take_signals() {
    if (!m_signal_ready) {
        return;
    }
    m_signal_ready = false;
    for (const int signal : m_signals.take()) {
        switch (signal) {
            case SIGTSTP:
                step_out_for_stop();
                m_repaint = true;
                break;
            case SIGCONT:
                m_repaint = true;
                break;
            case SIGWINCH:
                m_curses.fit_to_window();
                m_repaint = true;
                break;
            default:
                throw ProgramInterrupted(signal);
        }
    }
}

// Ctrl-Z: the shell gets its terminal back and hears no more sound until
// the program is continued; the window may have changed size meanwhile.
void TerminalBackend::step_out_for_stop() {
    m_speaker->silence();
    m_painter.release();
    m_curses.step_out();
    m_signals.stop_program();
    m_curses.fit_to_window();
}

// Even a single poll looks at the terminal once in poll(), so that a
// program that only ever polls still learns that its terminal has closed.
std::optional<std::string> TerminalBackend::read_key(SteadyTime deadline) {
    settle();
    for (;;) {
        if (auto key = next_waiting_key()) {
            return key;
        }
        wait_until(deadline, Wake::on_key_or_signal);
        settle();
        if (!m_input_ready && steady_now() >= deadline) {
            return std::nullopt;
        }
    }
}

// Input the programs have no key for is dropped, and the next one tried.
std::optional<std::string> TerminalBackend::next_waiting_key() {
    for (;;) {
        wint_t code = 0;
        const int kind = wget_wch(stdscr, &code);
        if (kind == ERR) {
            note_empty_read();
            return std::nullopt;
        }
        m_input_ready = false;
        m_empty_reads = 0;
        if (kind == KEY_CODE_YES && code == KEY_RESIZE) {
            m_repaint = true;
            continue;
        }
        const KeyInput input = kind == KEY_CODE_YES ? KeyInput::key_code : KeyInput::character;
        if (input == KeyInput::character && code == keys::escape) {
            std::string key = key_after_escape();
            if (!key.empty()) {
                return key;
            }
            continue;
        }
        if (auto key = decode_key(input, static_cast<std::uint32_t>(code))) {
            return key;
        }
    }
}

// An ESC with a printable character right behind it (ncurses has already
// waited its escape delay) is Alt and that key, not the ESC key: pressing
// Alt must not leave the page. What follows otherwise is put back for the
// next read. Returns the key to deliver: ESC, Alt and a key, or "" when
// the pair stands for no key of the PC keyboard.
std::string TerminalBackend::key_after_escape() {
    wint_t next = 0;
    const int kind = wget_wch(stdscr, &next);
    if (kind == OK && next >= ' ' && next < 127) {
        return decode_alt_key(static_cast<std::uint32_t>(next)).value_or("");
    }
    if (kind == OK) {
        unget_wch(static_cast<wchar_t>(next));
    } else if (kind == KEY_CODE_YES) {
        ungetch(static_cast<int>(next));
    }
    return keys::code(keys::escape);
}

// Only a terminal that still reads as ready with no byte in it counts: bytes
// that ncurses took without making a key of them (a stray byte that is not
// UTF-8) leave nothing ready behind, and must not end the program.
void TerminalBackend::note_empty_read() {
    const bool was_ready = m_input_ready;
    m_input_ready = false;
    if (!was_ready) {
        return;
    }
    if (!terminal_reads_empty()) {
        m_empty_reads = 0;
        return;
    }
    if (++m_empty_reads >= empty_reads_of_a_closed_terminal) {
        throw ProgramInterrupted(SIGHUP);
    }
}

// Ready to read with nothing to read: the end of the input of a terminal
// that has gone away.
bool TerminalBackend::terminal_reads_empty() const {
    pollfd watched{m_curses.input_fd(), POLLIN, 0};
    if (::poll(&watched, 1, 0) <= 0) {
        return false;
    }
    int waiting = 0;
    return ::ioctl(m_curses.input_fd(), FIONREAD, &waiting) != 0 || waiting == 0;
}

// A hang-up of the terminal ends the program as the hang-up signal would.
// The wait ends early, once, when the sound device is due to be closed, so
// that a program left waiting after a beep does not keep it open.
void TerminalBackend::wait_until(SteadyTime deadline, Wake wake) {
    const short key_events = wake == Wake::on_key_or_signal ? POLLIN : 0;
    pollfd watched[] = {{m_signals.fd(), POLLIN, 0}, {m_curses.input_fd(), key_events, 0}};
    const std::optional<timespec> timeout =
        timeout_until(std::min(deadline, m_speaker->close_due()));
    const int ready = ::ppoll(watched, 2, timeout ? &*timeout : nullptr, nullptr);
    m_speaker->close_if_due(SteadyClock::now());
    if (ready < 0) {
        m_signal_ready = true;  // a signal came; its byte waits in the pipe
        return;
    }
    m_signal_ready = (watched[0].revents & POLLIN) != 0;
    if (watched[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
        throw ProgramInterrupted(SIGHUP);
    }
    m_input_ready = (watched[1].revents & POLLIN) != 0;
}

void TerminalBackend::pause_until(SteadyTime moment) {
    settle();
    while (steady_now() < moment) {
        wait_until(moment, Wake::on_signal);
        settle();
    }
}

LocalTime TerminalBackend::local_now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    ::localtime_r(&now.tv_sec, &local);
    constexpr long nanoseconds_per_hundredth = 10'000'000;
    return LocalTime{local.tm_year + 1900,
                     local.tm_mon + 1,
                     local.tm_mday,
                     local.tm_hour,
                     local.tm_min,
                     local.tm_sec,
                     static_cast<int>(now.tv_nsec / nanoseconds_per_hundredth)};
}

std::vector<std::filesystem::path> TerminalBackend::drive_directories() {
    return console::drive_directories(m_program_name, drive_sources_of_this_process());
}

std::filesystem::path TerminalBackend::user_data_directory() {
    return console::user_data_directory(m_program_name, drive_sources_of_this_process());
}

// A signal that stops the program ends it here at once, the terminal put
// back as on every way out, while the operation may still hang in the file
// system: the worker is let go, and the program's end ends it.
void TerminalBackend::wait_for_file(const std::shared_ptr<FileWork>& work) {
    FileWorker worker(work);
    while (!worker.finished()) {
        pollfd watched[] = {{m_signals.fd(), POLLIN, 0}, {worker.fd(), POLLIN, 0}};
        const std::optional<timespec> timeout = timeout_until(m_speaker->close_due());
        const int ready = ::ppoll(watched, 2, timeout ? &*timeout : nullptr, nullptr);
        m_speaker->close_if_due(SteadyClock::now());
        m_signal_ready = ready < 0 || (watched[0].revents & POLLIN) != 0;
        take_signals();
    }
}

}  // namespace console
