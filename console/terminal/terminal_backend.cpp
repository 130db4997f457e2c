// The console services on the real terminal.
#include "console/terminal/terminal_backend.h"

#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "console/error_stop.h"
#include "console/terminal/drive_directories.h"
#include "console/terminal/key_decoder.h"

namespace console {

namespace {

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

}  // namespace

TerminalBackend::TerminalBackend(std::string program_name, Sound sound)
    : m_program_name(std::move(program_name)),
      m_quiet(Quiet::on_the_terminal),
      m_painter(m_session.output(), m_session.charset()),
      m_speaker(speaker_for(sound, [this] { m_session.output().ring_bell(); })),
      m_keys(terminfo_key_strings()) {}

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
                m_session.fit_to_window();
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
    m_session.step_out();
    m_signals.stop_program();
    m_session.step_in();
}

// Even a single poll looks at the terminal once in poll(), so that a
// program that only ever polls still learns that its terminal has closed.
// Bytes that may begin a longer key (an ESC) are held for the escape delay,
// also past the deadline, so that the key they make is not split.
std::optional<Key> TerminalBackend::read_key(SteadyTime deadline) {
    settle();
    for (;;) {
        if (auto key = m_keys.next_key()) {
            return key;
        }
        if (m_input_ready) {
            read_input();
            continue;
        }
        const bool open = m_keys.sequence_open();
        const SteadyTime sequence_end = m_last_input + KeyDecoder::escape_delay;
        wait_until(open ? sequence_end : deadline, Wake::on_key_or_signal);
        settle();
        if (m_input_ready) {
            continue;
        }
        const SteadyTime now = steady_now();
        if (open && now >= sequence_end) {
            m_keys.quiet_for(now - m_last_input);
        } else if (!open && now >= deadline) {
            return std::nullopt;
        }
    }
}

// A terminal whose locale is not UTF-8 sends the characters outside ASCII
// in a single-byte set of its own, whose bytes are not the PC's (é is 233
// in Latin-1, a theta on the PC): there the keys stay ASCII.
void TerminalBackend::set_typed_characters(TypedCharacters typed) {
    m_keys.set_typed_characters(m_session.charset() == Charset::utf8 ? typed
                                                                     : TypedCharacters::ascii);
}

// Reads what the terminal has sent, after a wait saw it readable, so the
// read never blocks. A readable terminal that gives no byte has gone away.
void TerminalBackend::read_input() {
    m_input_ready = false;
    std::array<char, 512> bytes{};
    const ssize_t count = ::read(m_session.input_fd(), bytes.data(), bytes.size());
    if (count > 0) {
        const SteadyTime now = steady_now();
        m_keys.feed({bytes.data(), static_cast<std::size_t>(count)}, now - m_last_input);
        m_last_input = now;
        return;
    }
    if (count == 0 || errno == EIO) {
        throw ProgramInterrupted(SIGHUP);
    }
}

// A hang-up of the terminal ends the program as the hang-up signal would.
// The wait ends early, once, when the sound device is due to be closed, so
// that a program left waiting after a beep does not keep it open.
void TerminalBackend::wait_until(SteadyTime deadline, Wake wake) {
    const short key_events = wake == Wake::on_key_or_signal ? POLLIN : 0;
    pollfd watched[] = {{m_signals.fd(), POLLIN, 0}, {m_session.input_fd(), key_events, 0}};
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
    return system_local_time();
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
    m_files.start(work);
    while (!m_files.finished()) {
        pollfd watched[] = {{m_signals.fd(), POLLIN, 0}, {m_files.fd(), POLLIN, 0}};
        const std::optional<timespec> timeout = timeout_until(m_speaker->close_due());
        const int ready = ::ppoll(watched, 2, timeout ? &*timeout : nullptr, nullptr);
        m_speaker->close_if_due(SteadyClock::now());
        m_signal_ready = ready < 0 || (watched[0].revents & POLLIN) != 0;
        take_signals();
    }
}

}  // namespace console
