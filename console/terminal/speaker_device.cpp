// The speaker of the real terminal: the square-wave synthesiser played on
// the audio device through SDL2 while there is sound to play, or, with no
// audio device, the terminal bell for beeps and silence for notes.
// SDL_AUDIODRIVER picks SDL's output.
#include "console/terminal/speaker_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "console/terminal/square_wave.h"

namespace console {

namespace {

constexpr int wanted_sample_rate = 48000;
// About 11 ms at 48000 Hz, so a beep starts while the key that caused it is
// still going down.
constexpr Uint16 buffer_samples = 512;

// The sound libraries under SDL (ALSA's above all) write their complaints
// about a missing or busy device straight to the standard error stream,
// which is the terminal the program draws on. While SDL opens and closes
// the audio system that stream goes to /dev/null and is then put back.
class QuietStandardError {
  public:
    QuietStandardError() : m_saved(::dup(STDERR_FILENO)) {
        const int null_device = m_saved >= 0 ? ::open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
        if (null_device >= 0) {
            ::dup2(null_device, STDERR_FILENO);
            ::close(null_device);
        }
    }
    ~QuietStandardError() {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int m_saved;
};

// SDL's own messages would land on the screen as well.
void drop_sdl_message(void*, int, SDL_LogPriority, const char*) {}

// Rings the bell for the beeps among `tones`; notes have no sound then.
void ring_for_beeps(const std::vector<Tone>& tones, const std::function<void()>& bell) {
    for (const Tone& tone : tones) {
        if (tone.kind == ToneKind::beep) {
            bell();
        }
    }
}

// The device is opened when tones are queued and closed at the first wait
// after the queue has played out and a grace has passed with nothing new;
// closing it also shuts SDL's audio system down, because some of its
// drivers (ALSA's) keep a thread of their own that looks for new devices
// ten times a second for as long as the audio system is up. The grace keeps
// one device open through the beeps of a race, and a beep that opens the
// device still starts within a few tens of milliseconds.
class DeviceSpeaker final : public SpeakerDevice {
  public:
    explicit DeviceSpeaker(std::function<void()> bell) : m_bell(std::move(bell)) {}
    ~DeviceSpeaker() override { close_device(); }
    DeviceSpeaker(const DeviceSpeaker&) = delete;
    DeviceSpeaker& operator=(const DeviceSpeaker&) = delete;

    void queue(const std::vector<Tone>& tones) override;
    void silence() override;
    Time close_due() const override;
    void close_if_due(Time now) override;

  private:
    static constexpr std::chrono::seconds grace{2};

    bool open_device();
    bool start_audio();
    void close_device();
    bool played_out();
    static void SDLCALL fill(void* output, Uint8* stream, int length);

    std::function<void()> m_bell;
    bool m_no_device = false;  // opening failed once: beeps ring the bell from then on
    SDL_AudioDeviceID m_device = 0;
    std::optional<SquareWave> m_wave;
    Time m_sound_end{};  // when what was queued will have played, at the earliest
};

void DeviceSpeaker::queue(const std::vector<Tone>& tones) {
    if (tones.empty()) {
        return;
    }
    if (m_device == 0 && !open_device()) {
        ring_for_beeps(tones, m_bell);
        return;
    }
    SDL_LockAudioDevice(m_device);
    const Seconds taken = m_wave->queue(tones);
    SDL_UnlockAudioDevice(m_device);
    // Only what the synthesiser took will play: tones it dropped must not
    // keep the device open.
    m_sound_end = std::max(m_sound_end, std::chrono::steady_clock::now()) +
                  std::chrono::duration_cast<Time::duration>(taken);
}

void DeviceSpeaker::silence() {
    if (m_device == 0) {
        return;
    }
    SDL_LockAudioDevice(m_device);
    m_wave->silence();
    SDL_UnlockAudioDevice(m_device);
    m_sound_end = std::chrono::steady_clock::now();
}

SpeakerDevice::Time DeviceSpeaker::close_due() const {
    return m_device == 0 ? Time::max() : m_sound_end + grace;
}

// A queue that has not played out by then (a device that fell behind) gets
// another grace.
void DeviceSpeaker::close_if_due(Time now) {
    if (now < close_due()) {
        return;
    }
    if (!played_out()) {
        m_sound_end = now;
        return;
    }
    close_device();
}

bool DeviceSpeaker::played_out() {
    SDL_LockAudioDevice(m_device);
    const bool idle = m_wave->idle();
    SDL_UnlockAudioDevice(m_device);
    return idle;
}

bool DeviceSpeaker::open_device() {
    if (m_no_device) {
        return false;
    }
    const QuietStandardError quiet;
    if (!start_audio()) {
        m_no_device = true;
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = wanted_sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = buffer_samples;
    wanted.callback = fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The device's own rate is taken as it is, so that SDL need not resample.
    m_device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_no_device = true;
        return false;
    }
    m_wave.emplace(obtained.freq);
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

bool DeviceSpeaker::start_audio() {
    SDL_LogSetOutputFunction(drop_sdl_message, nullptr);
    // The programs handle their own signals; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void DeviceSpeaker::close_device() {
    if (m_device == 0) {
        return;
    }
    const QuietStandardError quiet;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_device = 0;
}

// Runs on SDL's audio thread, with the device locked.
void SDLCALL DeviceSpeaker::fill(void* output, Uint8* stream, int length) {
    auto& self = *static_cast<DeviceSpeaker*>(output);
    const auto count = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    self.m_wave->render(std::span(reinterpret_cast<std::int16_t*>(stream), count));
}

}  // namespace

std::unique_ptr<SpeakerDevice> open_speaker(std::function<void()> bell) {
    return std::make_unique<DeviceSpeaker>(std::move(bell));
}

}  // namespace console
