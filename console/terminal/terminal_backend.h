// The console services on the real terminal: the screen through the
// terminal output, the keys from the terminal's bytes through the key
// decoder, the speaker through the sound device (or the terminal bell), the
// system clocks, and the drive folders of the XDG data folders.
// Waits block in poll() on the terminal and the signal pipe; signals are
// acted on between the program's steps, never inside a handler. File
// operations run on the file worker's thread while the program waits in
// poll() for their end or a signal.
#pragma once

#include <memory>
#include <string>

#include "console/backend.h"
#include "console/terminal/file_worker.h"
#include "console/terminal/key_decoder.h"
#include "console/terminal/quiet_diagnostics.h"
#include "console/terminal/screen_painter.h"
#include "console/terminal/signals.h"
#include "console/terminal/sound_choice.h"
#include "console/terminal/speaker_device.h"
#include "console/terminal/terminal_session.h"

namespace console {

// What a wait in poll() watches.
enum class Wake { on_key_or_signal, on_signal };

class TerminalBackend final : public Backend {
  public:
    // Takes the terminal; throws std::runtime_error when it cannot be used.
    TerminalBackend(std::string program_name, Sound sound);
    // Stops the file worker and closes the sound device, then puts the
    // terminal, the signal handlers and standard error back as they were:
    // the members go in that order.
    ~TerminalBackend() override = default;

    Charset charset() const { return m_session.charset(); }

    // Backend.
    void present(const Screen& screen) override;
    std::optional<Key> read_key(SteadyTime deadline) override;
    void set_typed_characters(TypedCharacters typed) override;
    void pause_until(SteadyTime moment) override;
    SteadyTime steady_now() override { return SteadyClock::now(); }
    LocalTime local_now() override;
    SoundOutput& sound_output() override { return *m_speaker; }
    std::filesystem::path current_directory() override { return "."; }
    std::vector<std::filesystem::path> drive_directories() override;
    std::filesystem::path user_data_directory() override;
    void wait_for_file(const std::shared_ptr<FileWork>& work) override;

  private:
    void settle();
    void take_signals();
    void step_out_for_stop();
    void read_input();
    void wait_until(SteadyTime deadline, Wake wake);

    std::string m_program_name;
    QuietDiagnostics m_quiet;
    SignalRelay m_signals;
    TerminalSession m_session;
    ScreenPainter m_painter;
    std::unique_ptr<SpeakerDevice> m_speaker;
    KeyDecoder m_keys;
    FileWorker m_files;
    SteadyTime m_last_input{};    // when the terminal's last bytes were read
    bool m_repaint = false;       // a resize or Ctrl-Z left the terminal's screen unknown
    bool m_input_ready = false;   // the last wait saw the terminal readable
    bool m_signal_ready = false;  // the last wait saw the signal pipe readable, or was interrupted
};

}  // namespace console
